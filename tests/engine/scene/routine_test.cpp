/*
 * Checks when routines, delayed calls and tweens come due as frame length and time scale vary.
 * Counter's coroutine counts a step and then waits, so the count shows how often it was resumed.
 * Tests drive it with Frames, which run at sixty a second, or with engine.Frame for a chosen
 * length.
 */
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Counter : Component {
    Routine CountEvery(float seconds) {
        for (;;) {
            // Tested before the count goes up: with 2, the third pass calls Stop and still raises
            // steps to 3 before its wait ends it. The default -1 matches no count.
            if (steps == stopItselfAt) handle.Stop();
            ++steps;
            co_await Wait{seconds};
        }
    }
    void Start(float seconds) { handle = StartRoutine(CountEvery(seconds)); }
    void Call() { ++*calls; }

    RoutineHandle handle;
    int steps = 0;
    int stopItselfAt = -1;
    int* calls = nullptr;
};

struct Routines : support::EngineTest {
    Counter& counter = Scene().AddChild("counter").Add<Counter>();
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndWaitsAreInGameTime) {
    counter.Start(0.5f);
    EXPECT_EQ(counter.steps, 1);
    Clock::Get().timeScale = 0.5f;
    // 60 frames at half speed make 0.5 s of game time; 59 make about 0.492.
    Frames(59);
    EXPECT_EQ(counter.steps, 1);
    Frames(1);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(Routines, StepsKeepToGameTimeAtAnyFrameRate) {
    // At 8 frames a second a frame lasts 0.125 s, so it owes two or three steps and must run them
    // all. Cutting it to the longest frame of 0.05 s would leave 0.4 s and 9 steps. At 24,
    // counting each wait from the frame that resumed it would take two frames per step and give
    // 13.
    for (const float framesPerSecond : {8.0f, 24.0f, 30.0f, 60.0f, 144.0f}) {
        Counter& steady = Scene().AddChild("steady").Add<Counter>();
        steady.Start(0.045f);
        for (int frame = 0; frame < static_cast<int>(framesPerSecond); ++frame)
            engine.Frame(1 / framesPerSecond);
        // Due at 0, 0.045 and so on, up to 0.99 within the second.
        EXPECT_EQ(steady.steps, 23) << framesPerSecond;
        steady.Object().Destroy();
    }
}

// Below twenty frames a second the run moves slower than real time, but what the player is shown as seconds
// keeps to real seconds.
TEST_F(Routines, DelayedCallsAndTweensKeepRealSecondsWhereMotionKeepsItsCap) {
    for (const float framesPerSecond : {8.0f, 24.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        int calls = 0;
        counter.calls = &calls;
        counter.CallLater(4, &Counter::Call);
        float faded = 0;
        tween::Float(counter, 0, 1, 4, [&](float value) { faded = value; }).SetEase(Ease::Linear);
        const double start = Clock::Get().Now();

        const long frames = std::lround(4 * framesPerSecond);
        for (long frame = 1; frame < frames; ++frame) engine.Frame(1 / framesPerSecond);
        EXPECT_EQ(calls, 0);
        EXPECT_LT(faded, 1);
        engine.Frame(1 / framesPerSecond);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(faded, 1);
        // At 8 frames a second the clock moves 4 * 0.05 * 8 = 1.6 s, while the call and the tween
        // see the full 4 s.
        EXPECT_NEAR(Clock::Get().Now() - start, 4 * std::min(1.0f, Clock::kLongestFrame * framesPerSecond),
                    1e-3);
    }
}

TEST_F(Routines, AWaitForTheNextFrameTakesOneFrameWhateverIsOwed) {
    // A zero wait is due again at once, so catching up on owed steps would not end; it has to give
    // way to the next frame.
    counter.Start(0);
    engine.Frame(Clock::kLongestFrame);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(Routines, OneStoppedFromInsideRunsOnToItsNextWait) {
    counter.stopItselfAt = 2;
    // A negative wait acts like a zero one, with one step per frame.
    counter.Start(-1);
    Frames(1);
    EXPECT_EQ(counter.steps, 2);
    Frames(5);
    EXPECT_EQ(counter.steps, 3);
    EXPECT_FALSE(counter.handle.IsRunning());
}

TEST_F(Routines, DeactivationEndsARoutineButOnlyDestructionEndsADelayedCall) {
    int calls = 0;
    counter.calls = &calls;
    counter.Start(0);
    counter.CallLater(0.1f, &Counter::Call);
    counter.CallLater(1, &Counter::Call);
    counter.Object().SetActive(false);
    counter.Object().SetActive(true);
    Frames(2);
    EXPECT_EQ(counter.steps, 1);

    counter.Object().SetActive(false);
    // The 0.1 s call comes due here although the object is inactive. The other is still about 0.47
    // s away when Destroy is called.
    RunFor(0.5f);
    counter.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
