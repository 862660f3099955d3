/*
 * Makes the game when it is first needed and steps it one fixed frame at a time, pushing pointer
 * events into the engine's input between frames. The frame count moves in Frame() alone, and
 * waits, taps and swipes all come down to calls of it. Press() and MoveBy() keep the pointer's
 * place in pixels, where MoveBy() and Release() go on from, so a press comes first.
 */
#include "playtest/driver.h"

#include <cmath>
#include <optional>

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/storage/files.h"
#include "engine/ui/ui.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using engine::Vec2;
using Pointer = engine::PointerEvent::Kind;

/// In pixels.
std::optional<Vec2> CenterOf(const std::string& button) {
    for (const auto& control : engine::Ui::Get().ReachableControls()) {
        if (control.name == button) return control.center;
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(Settings settings) : settings_(std::move(settings)) {
    if (settings_.game.dataFolder.empty()) {
        try {
            temporaryFolder_.emplace();
        } catch (const engine::FatalError&) {
            throw engine::FatalError("Cannot make a temporary data folder; use --data-dir.");
        }
        // Written back into the settings, so that a boot after Quit() finds the same folder and
        // what was saved there.
        settings_.game.dataFolder = temporaryFolder_->Path();
    }
    folderLock_.emplace(settings_.game.dataFolder);
    device_.screenSize = settings_.size;
}

Driver::~Driver() {
    Quit();
}

void Driver::WriteDataFile(const std::string& name, const std::string& content) const {
    if (name.find('/') != std::string::npos) throw Failure("a data file's name holds no folder");
    try {
        engine::ReplaceFile(engine::PathIn(settings_.game.dataFolder, name.c_str()), content);
    } catch (const engine::FileError& failure) {
        throw Failure(engine::Format("cannot write {} ({})", name, failure.code().message()));
    }
    // Any data file leads to a reread while a game runs, not only the one for the services.
    if (game_) services::LocalServices::Get().RereadConditions();
}

void Driver::Boot() {
    if (game_) return;
    game_ = std::make_unique<app::Game>(settings_.game);
    // Frame() calls Boot() in turn, which returns at once because `game_` is set by now. A boot
    // thus costs a frame of its own, and Frame() on a driver that has not booted runs two.
    Frame();
}

void Driver::Quit() {
    // In the reverse order of making. Both resets do nothing on null, so the destructor may follow
    // an earlier Quit().
    screenshots_.reset();
    game_.reset();
}

void Driver::Frame() {
    Boot();
    device_.localTime += FrameTime();
    ++frames_;
    engine::Engine::Get().Frame(FrameTime());
    if (onFrame) onFrame();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Boot();
    // The condition is looked at before the count, so zero seconds still give it one look, and it
    // gets a last one after the final frame. Half a second at 60 frames a second is 30 frames and
    // up to 31 looks.
    for (long left = std::lround(seconds * settings_.framesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    Boot();
    // A point of (0.5, 0.55) on a window of 540 by 960 becomes pixel (270, 528).
    pointer_ = point * device_.screenSize;
    engine::Input::Get().Push({Pointer::Press, pointer_});
}

void Driver::MoveBy(float screenWidths) {
    pointer_.x += screenWidths * device_.screenSize.x;
    engine::Input::Get().Push({Pointer::Move, pointer_});
}

void Driver::Release() {
    engine::Input::Get().Push({Pointer::Release, pointer_});
}

bool Driver::CanTap(const std::string& button) {
    Boot();
    return CenterOf(button).has_value();
}

void Driver::Tap(const std::string& button) {
    Boot();
    const std::optional<Vec2> center = CenterOf(button);
    if (!center) throw Failure(engine::Format("no press would reach \"{}\"", Excerpt(button)));
    // Back to fractions, since Press() multiplies by the window's size again.
    Tap(*center / device_.screenSize);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Frame();
    Release();
    Frame();
}

void Driver::Swipe(Vec2 from, float screenWidths, double seconds) {
    Press(from);
    Frame();
    // At least one step, which keeps the division below from zero and lets a swipe of no time
    // still cover its way. Half a width in 0.1 s at 60 frames a second is 6 steps of 45 pixels on
    // a window 540 wide.
    const long steps = std::max(1L, std::lround(seconds * settings_.framesPerSecond));
    for (long step = 1; step <= steps; ++step) {
        MoveBy(screenWidths / steps);
        Frame();
    }
    Release();
    Frame();
}

void Driver::SaveScreenshot(const std::string& pngPath) {
    Boot();
    if (!screenshots_) screenshots_ = std::make_unique<engine::Screenshots>();
    screenshots_->Save(pngPath);
}

}  // namespace playtest
