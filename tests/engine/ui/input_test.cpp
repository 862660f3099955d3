/*
 * Checks what the game reads from the pointer: a steering value from a drag, and the phase of a
 * touch. Point sends an event and runs a frame, while Push only queues one, which lets a test
 * place two events in one frame. A press that begins on a button stays hidden from the game.
 */
#include "engine/scene/clock.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Drags = UiFixture;

TEST_F(Drags, OneDragSteersEquallyFarAtAnyFrameRateAndWindowSize) {
    const struct {
        int framesPerSecond;
        float width;
    } cases[] = {{10, 540}, {30, 540}, {60, 1280}, {240, 300}};
    for (const auto& [framesPerSecond, width] : cases) {
        device.screenSize.x = width;
        Point(Kind::Press, {0, 0});
        float steered = 0;
        for (int frame = 1; frame <= framesPerSecond; ++frame) {
            Input::Get().Push({Kind::Move, {0.5f * width * frame / framesPerSecond, 0}});
            engine.Frame(1.0f / framesPerSecond);
            // MouseX is a speed in window widths per second of frame time. At 10 frames a second
            // each frame moves 0.05 widths and its time is cut to 0.05 s, so MouseX must be 1;
            // dividing by the real 0.1 s would steer just 0.25 in all.
            steered += Input::Get().MouseX() * Clock::Get().FrameTime();
        }
        Point(Kind::Release, {0.5f * width, 0});
        EXPECT_NEAR(steered, 0.5f, 0.001f) << framesPerSecond;
    }
}

TEST_F(Drags, MouseXIsZeroUnlessTheGameHoldsAMovingPointer) {
    AddButton(canvas, "button");
    const Input& input = Input::Get();
    Point(Kind::Move, {50, 0});
    EXPECT_EQ(input.MouseX(), 0) << "hovering";

    Point(Kind::Press, {500, 0});
    EXPECT_EQ(input.MouseX(), 0) << "the jump to a press";
    Point(Kind::Move, kMiddle);
    EXPECT_LT(input.MouseX(), 0) << "a drag goes on over a button";
    Frames(1);
    EXPECT_EQ(input.MouseX(), 0) << "at rest";
    Point(Kind::Release, kMiddle);

    Point(Kind::Press, kMiddle, true);
    Point(Kind::Move, {500, 0}, true);
    EXPECT_EQ(input.MouseX(), 0) << "begun on a button";
    EXPECT_FALSE(input.FirstTouch());
}

TEST_F(Drags, ATouchGoesThroughItsPhasesEvenWhenItLastsOneFrame) {
    const auto phase = [] { return Input::Get().FirstTouch().value().phase; };
    Point(Kind::Press, {10, 10}, true);
    EXPECT_EQ(phase(), TouchPhase::Began);
    Point(Kind::Move, {20, 10}, true);
    EXPECT_EQ(phase(), TouchPhase::Moved);
    Frames(1);
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    Point(Kind::Release, {20, 10}, true);
    EXPECT_EQ(phase(), TouchPhase::Ended);

    Input::Get().Push({Kind::Press, {10, 10}, true});
    Point(Kind::Release, {10, 10}, true);
    // Press and release came in one frame, so the end is held back a frame for the game to see the
    // start.
    EXPECT_EQ(phase(), TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(phase(), TouchPhase::Ended);
    Frames(1);
    EXPECT_FALSE(Input::Get().FirstTouch());
}

TEST_F(Drags, ADragDoesNotOutliveWhatCoveredTheGame) {
    Point(Kind::Press, {10, 10});
    engine.SetCovered(true);
    engine.SetCovered(false);
    Point(Kind::Move, {300, 10});
    // Covering the game let go of the pointer, so this move of 290 pixels belongs to no drag.
    EXPECT_EQ(Input::Get().MouseX(), 0);
}

}  // namespace
}  // namespace engine
