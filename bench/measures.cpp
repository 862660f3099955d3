/*
 * Turns runs of the game into rows of a table, each with a value and mostly a target that it must
 * not exceed. Launches and still screens are measured on separate processes, while the drawn and
 * undrawn runs play the course inside this one through a driver. There a Recorder collects one
 * Frame for each frame run, Column picks a field out of those frames, and Percentile or Mean
 * reduces it to the number printed. The undrawn run's frames serve a second time, as the steering
 * for two retraced runs.
 */
#include "bench/measures.h"

#include <cstdio>

#include "bench/launch.h"
#include "bench/recorder.h"
#include "bench/still_screens.h"
#include "bench/window_load.h"
#include "core/events/event_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/scene/world.h"
#include "gameplay/player/number_behaviour.h"
#include "playtest/autoplay/autoplayer.h"

namespace bench {
namespace {

constexpr int kLaunches = 5;
constexpr int kReloads = 200;
/// Reloads in which caches may still fill.
constexpr int kFirstReloads = 20;
/// The old scene goes and the new one is built in one frame; it starts, and builds its level, in the next.
constexpr int kFramesOfAReload = 2;
/// The heap is never quite still: the services' threads and the driver use it too.
constexpr double kHeapNoise = 0.25;
constexpr int kRaises = 1000;
constexpr int kLaps = 10;

void Row(std::string_view measure, double value, int decimals, std::string_view unit,
         std::optional<double> target = {}) {
    std::string row = engine::Format("{:<60}{:>8.{}f} {:<3}", measure, value, decimals, unit);
    // Meeting the target exactly counts, so a target of 0 is met by 0 alone.
    if (target) row += engine::Format("{:>8.4g}  {}", *target, value <= *target ? "met" : "MISSED");
    std::puts(row.c_str());
    // Shows each row as soon as it is measured, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// The filter may be a function or a pointer to a bool member such as &Frame::hasShardsFlying, as
// std::invoke takes both. Integer fields such as drawCalls come out as double.
template <class Field, class Filter = bool (*)(const Frame&)>
std::vector<double> Column(
    const std::vector<Frame>& frames, Field field, Filter keep = [](const Frame&) { return true; }) {
    std::vector<double> values;
    for (const Frame& frame : frames) {
        if (std::invoke(keep, frame)) values.push_back(frame.*field);
    }
    return values;
}

// The course must be open already, because the Recorder looks up the runner when it is built. A
// lost run ends early and would not cover the whole track, so it throws.
std::vector<Frame> PlayToWin(playtest::Driver& driver, engine::Screenshots* screen) {
    Recorder recorder(driver, screen);
    playtest::Autoplay(driver, playtest::Aim::Win);
    if (driver.RunOutcome() != playtest::Outcome::Won) throw engine::FatalError("The run was lost.");
    // The frames are a member of a local object, so without the move they would be copied.
    return std::move(recorder.frames);
}

void MeasureEvents() {
    // Every red number on the track listens to this one.
    PlayerNumberUpdateEvent event;
    // Raised with the number that the player already has.
    event.Value = static_cast<float>(NumberBehaviour::CurrentNumber);
    const long before = Allocations();
    for (int i = 0; i < kRaises; ++i) KestrumPlugin::EventManager::RaiseEvent(event);
    Row("allocations in raising an event 1000 times", Allocations() - before, 0, "", 0);
}

void MeasureReloads(playtest::Driver& driver, engine::Screenshots& screen) {
    std::vector<double> times;
    // Room for all 220 times is taken before the heap is first read, so that this list does not
    // count as growth.
    times.reserve(kFirstReloads + kReloads);
    double heapBefore = 0;
    // Counts from -20 to 199. The heap is read at 0, once the first 20 reloads have filled the
    // caches, but the median is taken over all 220 times.
    for (int reload = -kFirstReloads; reload < kReloads; ++reload) {
        if (reload == 0) heapBefore = HeapMegabytes();
        const Stopwatch stopwatch;
        engine::World::Get().LoadScene("GamePlay");
        for (int frame = 0; frame < kFramesOfAReload; ++frame) {
            driver.Frame();
            screen.Draw();
        }
        times.push_back(stopwatch.Milliseconds());
        // Lets the new scene play for a second, outside the time just taken.
        driver.Wait(1);
    }
    Row("reloading \"GamePlay\" and drawing it, median", Percentile(times, 0.5), 1, "ms", 50);
    Row("growth of the heap over 200 reloads", HeapMegabytes() - heapBefore, 2, "MB", kHeapNoise);
}

std::vector<Frame> PlayUndrawn(const Course& course) {
    playtest::Driver driver({});
    course.Open(driver);
    return PlayToWin(driver, nullptr);
}

/// The mean frame while steering as an earlier run did, as far as `lastZ`. The autoplayer stays out of it: it
/// watches the whole track between frames, and would leave the processor's caches colder on a longer one.
double RetracedMilliseconds(const Course& course, const std::vector<Frame>& earlier, float lastZ) {
    playtest::Driver driver({});
    course.Open(driver);
    const PlayerMovement& runner = *engine::World::Get().FindActive<PlayerMovement>();
    Recorder recorder(driver, nullptr);
    driver.Tap(playtest::Driver::kOpenTrack);
    driver.Press(playtest::Driver::kOpenTrack);
    // Frames are matched by index. If the tap and the press ran three frames, steering begins at
    // earlier[3], level with the earlier run. It ends at lastZ or when the earlier frames run out.
    for (std::size_t i = recorder.frames.size(); i < earlier.size() && earlier[i].z < lastZ; ++i) {
        // The step is worked out anew from where the runner really is, so errors do not add up.
        // With a sideSpeed of 2, going from x 1.2 to 1.5 takes a move of 0.15.
        driver.MoveBy((earlier[i].x - runner.Object().Position().x) / runner.sideSpeed);
        driver.Frame();
    }
    // A runner that was stopped or slowed would give a mean over a different stretch, so ending
    // more than 1 short of lastZ is refused.
    if (runner.Object().Position().z < lastZ - 1) throw engine::FatalError("The retraced run fell short.");
    return Mean(Column(recorder.frames, &Frame::milliseconds));
}

}  // namespace

void MeasureLaunch() {
    std::vector<double> times;
    // Each launch gets a new data folder. Of the five times, the median is the third smallest.
    for (int i = 0; i < kLaunches; ++i) times.push_back(TimeLaunch(ShaderCache::Kept));
    Row("launch to the first frame, median", Percentile(times, 0.5), 0, "ms", 400);
    Row("  with no shaders cached", TimeLaunch(ShaderCache::Off), 0, "ms", 400);
}

void MeasureStillScreens(const std::string& game) {
    const StillScreens loads = TimeStillScreens(game);
    Row("the start screen, standing still: processor time a second", loads.start, 2, "s");
    Row("the level-end screen of a win, standing still: the same", loads.levelWon, 2, "s");
}

void MeasureClearedWindow() {
    Row("  the same window, only cleared", ClearedWindowLoad(), 2, "s");
}

void MeasureDrawn(const Course& course) {
    playtest::Driver driver({});
    course.Open(driver);
    engine::Screenshots screen;
    // Warming up and opening the sound device come before the Recorder exists, so no measured
    // frame pays for them.
    screen.WarmUp();
    engine::Audio::Get().OpenDevice();
    MeasureEvents();

    // Spans the whole run and all threads. Unlike the stopwatch's figures, it takes in the
    // driver's own work between frames as well.
    const double workBefore = ProcessorMilliseconds();
    const std::vector<Frame> frames = PlayToWin(driver, &screen);
    const double work = ProcessorMilliseconds() - workBefore;
    const std::vector<double> all = Column(frames, &Frame::milliseconds);
    // Percentile and Mean throw on an empty column, so the course must yield frames with shards in
    // flight and frames of plain running.
    const std::vector<double> shards = Column(frames, &Frame::milliseconds, &Frame::hasShardsFlying);
    const std::vector<double> plain = Column(frames, &Frame::allocations, &Frame::isPlainRunning);
    Row(engine::Format("a drawn frame, median of {}", all.size()), Percentile(all, 0.5), 1, "ms", 10);
    Row("  99th percentile", Percentile(all, 0.99), 1, "ms", 16.7);
    Row("  slowest", Percentile(all, 1), 1, "ms");
    Row(engine::Format("  with shards flying, median of {}", shards.size()), Percentile(shards, 0.5), 1, "ms",
        10);
    Row("  with shards flying, 99th percentile", Percentile(shards, 0.99), 1, "ms", 16.7);
    Row("  processor time of all cores together, mean", work / all.size(), 1, "ms", 20);
    Row("draw calls in a frame, most", Percentile(Column(frames, &Frame::drawCalls), 1), 0, "", 60);
    // The mean times the count gives back the sum: 3 allocations in 300 frames print as 3, not as
    // 0.01.
    Row(engine::Format("allocations in {} frames of plain running", plain.size()), Mean(plain) * plain.size(),
        0, "", 0);
    MeasureReloads(driver, screen);
    // Printed last, so that the reloads are part of the peak.
    Row("peak memory", PeakMegabytes(), 0, "MB", 125);
}

void MeasureUndrawn(const Course& course) {
    const std::vector<Frame> frames = PlayUndrawn(course);
    Row("a frame without drawing, mean", Mean(Column(frames, &Frame::milliseconds)), 3, "ms", 0.3);
    // Stops 1 short of the finish, since only the single course ends there, while the tenfold one
    // runs on.
    const float lastZ = course.FinishZ() - 1;
    const double once = RetracedMilliseconds(course, frames, lastZ);
    const double tenfold = RetracedMilliseconds(course.Repeated(kLaps), frames, lastZ);
    Row("  up to the finish line", once, 4, "ms");
    // Both runs cover the same stretch with the same steering, so the ratio shows what the longer
    // track behind it costs. With 0.2 ms once and 0.3 ms tenfold it is 1.5.
    Row("  that stretch of a track ten times as long, in proportion", tenfold / once, 2, "x", 2);
}

}  // namespace bench
