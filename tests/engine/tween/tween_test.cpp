/*
 * Checks tweens by running the engine for a given time and reading the object's pose. Expected
 * values follow from the easing: linear where a test sets it, otherwise the default, which eases
 * out. The fixture's object starts at the origin, and count tallies completions, so a killed tween
 * shows as a completion that is missing.
 */
#include "engine/tween/pose_tweens.h"
#include "engine/tween/tween_animation.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using support::IsNear;

struct Tweens : support::EngineTest {
    float X() const { return object.LocalPosition().x; }
    Tween MoveX(float x, float seconds) { return tween::MoveLocal(object, {x, 0, 0}, seconds); }

    SceneObject& object = Scene().AddChild("object");
    int completions = 0;
    const Callback<> count{this, [this] { ++completions; }};
};

TEST_F(Tweens, TakeTheirStartValueAfterTheDelayAndEaseOutByDefault) {
    MoveX(10, 1).SetDelay(0.5f).OnComplete(count);
    RunFor(0.25f);
    object.SetLocalPosition({2, 0, 0});
    RunFor(0.75f);
    // Half way through the move, easing out has covered 1 - 0.5 * 0.5 = 0.75 of it. The start is
    // the 2 set during the delay; a start of 0 would give 7.5.
    EXPECT_NEAR(X(), 2 + 8 * 0.75f, 0.001f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 10);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopsRestartGoBackOrGoOn) {
    // After 1.25 s the second loop is a quarter done: Restart is at 0.25 again, Yoyo on its way
    // back at 0.75, and Incremental past the first end at 1.25.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 0.25f, 1}, {LoopType::Yoyo, 0.75f, 0}, {LoopType::Incremental, 1.25f, 2}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        object.SetLocalPosition(Vec3{0});
        MoveX(1, 1).SetEase(Ease::Linear).SetLoops(2, type);
        RunFor(1.25f);
        EXPECT_NEAR(X(), inSecondLoop, 0.001f);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(Tweens, FromJumpsAtOnceAndTheLaterOfTwoTweensDecides) {
    MoveX(5, 1).From();
    EXPECT_EQ(X(), 5);
    RunFor(1);
    EXPECT_EQ(X(), 0);

    MoveX(1, 1);
    MoveX(-1, 1);
    RunFor(1);
    // Both tweens write the position in each frame, and the one made later writes last.
    EXPECT_EQ(X(), -1);
}

TEST_F(Tweens, RotationsGoTheShortWayOrByWholeTurnsAtASpeed) {
    tween::Rotate(object, {0, 270, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // 270 degrees are reached as -90, so half way is -45.
    EXPECT_THAT(ToEuler(object.Rotation()), IsNear({0, -45, 0}, 0.01f));
    RunFor(0.5f);

    // Being speed based, the 90 means degrees a second: 360 take 4 s, and 2 s turn 180, from -90
    // to 90. Without FastBeyond360 a whole turn would count as no turn.
    tween::RotateLocal(object, {0, 360, 0}, 90, RotateMode::FastBeyond360)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    RunFor(2);
    EXPECT_THAT(object.Forward(), IsNear(kRight));
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndAStepCanKillIt) {
    Tween sequence = tween::Sequence(object);
    sequence.Append(MoveX(1, 1))
        .Append(tween::Float(object, 0, 1, 1,
                             [&](float value) {
                                 // In frames of a sixtieth, the eased value first passes 0.5 at
                                 // 0.3 s into this step, with 0.51. The kill must also stop the
                                 // joined move in that same frame, or it would reach 1 + 2 * 0.3 =
                                 // 1.6.
                                 if (value > 0.5f) sequence.Kill();
                             }))
        .Join(MoveX(3, 1).SetEase(Ease::Linear))
        .OnComplete(count);
    RunFor(1.25f);
    EXPECT_NEAR(X(), 1.5f, 0.001f);
    RunFor(2);
    EXPECT_LT(X(), 1.6f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, DieWithTheirTargetAndMayBeMadeOrKilledFromACallback) {
    SceneObject& doomed = Scene().AddChild("doomed");
    tween::Scale(doomed, 2, 1).OnComplete(count);
    MoveX(1, 0.5f).OnComplete({this, [&] {
                                   doomed.DestroyNow();
                                   tween::Kill(object);
                                   // Has to come after the kill, which would otherwise take this
                                   // tween along.
                                   MoveX(7, 0.5f);
                               }});
    tween::Scale(object, 9, 5).OnComplete(count);
    // Long enough for the 5 s scale to complete if the kill had missed it.
    RunFor(6);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, PunchesAndShakesLeaveNoTraceEvenWhenTheyOverlapOrTheScaleIsSetMeanwhile) {
    tween::PunchScale(object, Vec3{1}, 0.5f, 5, 1);
    tween::ShakePosition(object, Vec3{1}, 0.5f, 10, 90);
    RunFor(0.2f);
    EXPECT_GT(object.LocalScale().x, 1.5f);
    EXPECT_GT(length(object.LocalPosition()), 0);
    // Starts while the first punch is under way. Taking the scale of that moment as its rest would
    // leave the object at the wrong size.
    tween::PunchScale(object, Vec3{1}, 0.5f, 5, 1);
    RunFor(1);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{1}));
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3{0}));

    tween::PunchScale(object, Vec3{1}, 0.5f, 5, 1);
    RunFor(0.2f);
    object.SetLocalScale(Vec3{1.5f});
    RunFor(1);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{1.5f}));
}

TEST_F(Tweens, AnAuthoredAnimationPausesAndRestartsFromItsFirstPose) {
    auto& animation = object.Add<TweenAnimation>();
    animation.makeTween = [this](SceneObject&) { return MoveX(1, 1).SetRelative().SetEase(Ease::Linear); };
    animation.Play();
    RunFor(0.5f);
    animation.Pause();
    RunFor(1);
    EXPECT_NEAR(X(), 0.5f, 0.001f);
    animation.Restart();
    RunFor(2);
    // The relative move starts from 0 again; from the paused 0.5 it would end at 1.5.
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
