#include "engine/scene/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Counter : Component {
    Routine CountEvery(float seconds) {
        for (;;) {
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
    Frames(59);
    EXPECT_EQ(counter.steps, 1);
    Frames(1);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(Routines, StepsKeepToGameTimeAtAnyFrameRate) {
    for (const float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
        Counter& steady = Scene().AddChild("steady").Add<Counter>();
        steady.Start(0.045f);
        for (int frame = 0; frame < static_cast<int>(framesPerSecond); ++frame)
            engine.Frame(1 / framesPerSecond);
        // Due at 0, 0.045 and so on, up to 0.99 within the second.
        EXPECT_EQ(steady.steps, 23) << framesPerSecond;
        steady.Object().Destroy();
    }
}

TEST_F(Routines, AWaitForTheNextFrameTakesOneFrameWhateverIsOwed) {
    counter.Start(0);
    engine.Frame(Clock::kLongestFrame);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(Routines, OneStoppedFromInsideRunsOnToItsNextWait) {
    counter.stopItselfAt = 2;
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
    RunFor(0.5f);
    counter.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
