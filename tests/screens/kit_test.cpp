/*
 * Checks the timing and end states of views, looping animations and the flicker on one scene
 * object, by advancing game time and comparing alpha, scale or position.
 */
#include "kit/blip_animation.h"
#include "kit/ui_animations.h"
#include "kit/view.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using engine::CanvasGroup;
using engine::Vec3;
using support::IsNear;

struct Kit : support::EngineTest {
    engine::SceneObject& object = Scene().AddChild("element", {5, 20, 0});
};

TEST_F(Kit, AViewSwitchesInputAtOnceAndTheLastFadeWins) {
    auto& view = object.Add<View>();
    const auto& group = object.Require<CanvasGroup>();
    RunFor(0.3f);
    EXPECT_EQ(group.alpha, 0);

    view.Show(0);
    EXPECT_TRUE(view.isActiveView && group.interactable && group.blocksRaycasts && group.ignoreParentGroups);
    RunFor(0.1f);
    // Comes 0.1 seconds into the first fade. Alpha is still above 0 just afterwards, so hiding
    // fades too, while the input flags drop at once.
    view.Hide(0);
    EXPECT_GT(group.alpha, 0);
    EXPECT_FALSE(view.isActiveView || group.interactable || group.blocksRaycasts || group.ignoreParentGroups);
    RunFor(0.3f);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Kit, ADelayedShowOutlivesALaterHide) {
    auto& view = object.Add<View>();
    int shows = 0;
    view.onShow.Connect(this, [&] { ++shows; });
    // The show is due at 4 seconds; the checks at 3.9 and 4.1 bracket it, and the hide in between
    // must not cancel it.
    view.Show(4);
    view.Hide(0);
    RunFor(3.9f);
    EXPECT_EQ(shows, 0);
    RunFor(0.2f);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(view.isActiveView);
}

TEST_F(Kit, ALoopRestartsFromRestAndOnlyAStopPutsItBack) {
    auto& beat = object.Add<UIHeartBeatSizeAnimation>();
    beat._endPosition = Vec3{2};
    beat.Initialize(nullptr);
    beat.StartAnimation();
    RunFor(0.5f);
    // Starts again in mid-beat. If the scale of that moment were taken as rest, the loop would no
    // longer swing between 1 and 2.
    beat.StartAnimation();
    RunFor(1.75f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{1.25f}, 0.02f));

    // Killing freezes the scale where it is; stopping returns it to rest.
    beat.KillAnimation();
    RunFor(0.5f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{1.25f}, 0.02f));
    beat.StopAnimation();
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{1}));
}

TEST_F(Kit, TheHandlerRestartsItsLoopsOnlyIfOneWasPlaying) {
    auto& drift = object.Add<UIYoyoMovementAnimation>();
    drift._verticalValue = 10;
    drift._isFrom = true;
    auto& handler = object.Add<UIAnimationsHandler>();
    handler.InitializeUIAnimations(nullptr);
    handler.StartUIAnimations();
    handler.KillUIAnimations();
    // After a kill the handler still counts its loops as playing, so they restart; after the stop
    // below, the same call does nothing.
    handler.StartUIAnimationsIfPreviouslyPlaying();
    RunFor(0.25f);
    // The drift begins 10 above rest and moves back: a quarter of the way is 20 + 7.5.
    EXPECT_THAT(object.LocalPosition(), IsNear({5, 27.5f, 0}, 0.2f));

    handler.StopUIAnimations();
    handler.StartUIAnimationsIfPreviouslyPlaying();
    RunFor(0.25f);
    EXPECT_THAT(object.LocalPosition(), IsNear({5, 20, 0}));
}

TEST_F(Kit, AnEvenFlickerStillEndsFullyVisible) {
    const auto& group = object.Add<CanvasGroup>();
    auto& blip = object.Add<BlipAninmation>();
    // Eight loops of 0.03 seconds after the delay end at 0.74, between the checks at 0.70 and
    // 0.80.
    blip._startDelay = 0.5f;
    blip._blipLoopCounts = 8;
    blip._blipAnimationCompletionTime = 0.03f;
    int completions = 0;
    blip.OnBlipAnimationCompletion.Connect(this, [&] { ++completions; });
    blip.Initialize();
    blip.StartBlipAnimation();
    RunFor(0.45f);
    EXPECT_EQ(group.alpha, 0);
    RunFor(0.25f);
    EXPECT_EQ(completions, 0);
    RunFor(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group.alpha, 1);
}

}  // namespace
