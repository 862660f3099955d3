/*
 * Drives the runner through steering, pauses, rebounds, jumps and revives, checking its position,
 * speed and facing. Input is fed as pointer events and the rest as game events, with simulated
 * frames in between. Most steering and running needs the start event first, while jumps can be
 * launched without it. Several tests carry the state of one step into the next, so the order of
 * their steps matters.
 */
#include "engine/input/input.h"
#include "gameplay/player/runner_test.h"
#include "gameplay/track/jump_point.h"

namespace {

using engine::PointerEvent;
using engine::Vec3;
using support::IsNear;

class Movement : public RunnerTest {
protected:
    Movement() { Begin(2); }

    /// Drags by that share of the screen in half a second.
    void Drag(float screenWidths, int framesPerSecond = 60) {
        // Half a second is 15 frames at 30 per second and 72 at 144. Each frame moves the pointer
        // by an equal share, so the drag takes the same time and path at each rate.
        const int frames = framesPerSecond / 2;
        const float pixels = screenWidths * device.screenSize.x;
        engine::Input::Get().Push({PointerEvent::Kind::Press, {0, 0}});
        for (int i = 1; i <= frames; ++i) {
            engine::Input::Get().Push({PointerEvent::Kind::Move, {pixels * i / frames, 0}});
            engine.Frame(1.0f / framesPerSecond);
        }
        Point(PointerEvent::Kind::Release, {pixels, 0});
    }

    JumpPoint& PlacePad() {
        return Place<JumpPoint>(Vec3{0}, [](JumpPoint& pad) {
            pad.jumpForce = 6;
            pad.bounceForce = 1;
        });
    }
};

TEST_F(Movement, WaitsForTheStartAndThenSteersEquallyFarAtAnyFrameRate) {
    Drag(0.2f);
    EXPECT_THAT(Position(), IsNear(kRunnerStart));

    Raise<GameStartEvent>();
    for (const int framesPerSecond : {30, 60, 144}) {
        Drag(0.2f, framesPerSecond);
        // A fifth of the screen times the fixture's sideSpeed of 3 is 0.6.
        EXPECT_NEAR(Position().x, 0.6f, 0.002f) << framesPerSecond;
        // The drag back returns the runner to the centre, where the next frame rate has to begin.
        Drag(-0.2f, framesPerSecond);
    }
    EXPECT_NEAR(Position().z, kRunnerStart.z + 3.1f * kSpeed, 0.1f);
}

TEST_F(Movement, IsHeldOnTheTrackOnlyInTheFirstSixLevels) {
    Raise<GameStartEvent>();
    // Five levels played means the sixth is running. The drag asks for 0.5 * 3 = 1.5, and the
    // track limit holds it at 0.8.
    Player().levelsPlayed = 5;
    Drag(0.5f);
    EXPECT_FLOAT_EQ(Position().x, 0.8f);
    EXPECT_TRUE(camera->isPlayerOnRightCorner && !camera->isPlayerInCenter);

    Player().levelsPlayed = 6;
    // From 0.8 the drag moves 0.8 * 3 = 2.4 to the left and ends near -1.6, well past the former
    // limit.
    Drag(-0.8f);
    EXPECT_LT(Position().x, -1.5f);
    EXPECT_TRUE(camera->isPlayerOnLeftCorner && !camera->isPlayerOnRightCorner);
}

TEST_F(Movement, ClosingTheSettingsResumesWhatTheRunWouldBeDoingByThen) {
    // Opens the settings, lets something happen while they are open, closes them and answers
    // whether the runner runs and how fast.
    const auto during = [&](const std::function<void()>& happening) {
        Raise<OnSettingsPanelShowEvent>();
        happening();
        EXPECT_FALSE(movement->IsRunning());
        Raise<OnSettingsPanelHideEvent>();
        return std::pair{movement->IsRunning(), movement->CurrentSpeed()};
    };
    EXPECT_EQ(during([] {}), std::pair(false, kSpeed)) << "before the start";

    Raise<GameStartEvent>();
    Raise<PlayerSpeedModifyEvent>(3);
    // Opening the panel a second time must not replace the remembered running state with the
    // paused one.
    EXPECT_EQ(during([] { Raise<OnSettingsPanelShowEvent>(); }), std::pair(true, 3.0f));
    // A speed of -1 puts the runner back at its normal speed.
    EXPECT_EQ(during([] { Raise<PlayerSpeedModifyEvent>(-1); }), std::pair(true, kSpeed));

    movement->MoveToPoint(Scene().AddChild("spot", kRunnerStart));
    EXPECT_EQ(during([&] { RunFor(1.1f); }), std::pair(true, kSpeed));

    // These three continue from one another: the fail leaves the runner stopped, the end of the
    // countdown sets it running again, and completion stops it for good.
    EXPECT_EQ(during([] { Raise<LevelFailedEvent>(); }), std::pair(false, 0.0f));
    EXPECT_EQ(during([] { Raise<PlayerReviveCountDownTimerFinishedEvent>(); }), std::pair(true, kSpeed));
    EXPECT_FALSE(during([] { Raise<LevelCompleteEvent>(); }).first);
}

TEST_F(Movement, ReboundsOffAWallAndThenTwirlsToFaceDownTheTrackAndWins) {
    Raise<GameStartEvent>();
    for (const float yaw : {0.0f, 30.0f}) {
        movement->Object().SetRotation(engine::FromEuler({0, yaw, 0}));
        const float before = Position().z;
        Raise<NonBreakableWallHitEvent>();
        // The win must fall between 1.25 and 1.4 seconds after the hit.
        RunFor(1.25f);
        EXPECT_EQ(wins, 0) << yaw;
        RunFor(0.15f);
        EXPECT_EQ(wins, 1) << yaw;
        EXPECT_LT(Position().z, before - 0.4f) << yaw;
        EXPECT_THAT(movement->Object().Forward(), IsNear(engine::kForward)) << yaw;
        // The count lives in the fixture, so the second yaw needs it back at zero.
        wins = 0;
    }
}

TEST_F(Movement, TheArcJumpPeaksHalfwayAndEndsOnItsTarget) {
    // The target's x of 9 is not followed, as the runner stays at x = 0 throughout.
    movement->StartRoutine(movement->Jump({9, 1, kRunnerStart.z + 4}));
    Frames(29);
    EXPECT_THAT(Position(), IsNear({0, 2.52f, kRunnerStart.z + 2}, 0.01f));
    Frames(30);
    EXPECT_THAT(Position(), IsNear({0, 1, kRunnerStart.z + 4}, 0.01f));
    Frames(2);
    EXPECT_FALSE(movement->IsJumping());
}

TEST_F(Movement, APadLaunchesItUnderDoubleGravityAndItBouncesOnce) {
    PlacePad();
    float peak = 0;
    // The pad needs a few frames to lift the runner. Starting the loop while it is still grounded
    // would end it at once.
    Frames(3);
    // The limit of 60 frames ends the loop even if the runner does not land.
    for (int frame = 0; frame < 60 && !jump->IsGrounded(); ++frame) {
        Frames(1);
        peak = std::max(peak, Position().y);
    }
    // A launch at 6 under twice 9.81 rises 36 / 39.24, about 0.92.
    EXPECT_NEAR(peak, 0.9f, 0.1f);
    EXPECT_THAT(body->velocity, IsNear({0, 1, 1}, 0.01f));
    RunFor(1);
    EXPECT_THAT(body->velocity, IsNear(Vec3{0}, 0.01f));
}

TEST_F(Movement, APadTouchedInTheAirLaunchesItAgainAfterTheLanding) {
    PlacePad();
    RunFor(0.2f);
    PlacePad();
    RunFor(0.7f);
    // One launch lasts about 12 / 19.62 = 0.61 seconds, so a runner this high after 0.9 seconds
    // must have been launched again.
    EXPECT_GT(Position().y, 0.7f);
    EXPECT_THAT(movement->Object().Forward(), IsNear(engine::kForward));
}

TEST_F(Movement, AJumpCarriesAsFarWithAPauseInTheMiddle) {
    Raise<GameStartEvent>();
    // Pauses 0.2 seconds into a jump and answers the distance covered by the landing.
    const auto leap = [&](float pauseSeconds) {
        const float from = Position().z;
        jump->StartJump(6, 2, 0, 0);
        RunFor(0.2f);
        Raise<OnSettingsPanelShowEvent>();
        RunFor(pauseSeconds);
        Raise<OnSettingsPanelHideEvent>();
        for (int frame = 0; frame < 60 && !jump->IsGrounded(); ++frame) Frames(1);
        return Position().z - from;
    };
    const float unbroken = leap(0);
    RunFor(0.2f);
    EXPECT_NEAR(leap(2), unbroken, 0.15f);
}

TEST_F(Movement, AReviveEndsAFallAndAnyJump) {
    // The floor reaches only from x = -1 to 1, so the runner falls from here.
    movement->Object().SetPosition({5, 0, 0});
    jump->StartJump(1, 2, 5, 1);
    RunFor(2);
    // A second jump is under way when the revive comes, and it must not move the runner off its
    // start afterwards.
    jump->StartJump(1, 2, 5, 1);
    Raise<PlayerReviveEvent>();
    RunFor(0.3f);
    EXPECT_THAT(Position(), IsNear(kRunnerStart, 0.005f));
}

}  // namespace
