/*
 * Drives the skin preview's pop-in, spin and swipe through simulated frames, and then a stat that
 * counts up and a notice that bobs. The fixture fixes the spin at 20 and the swipe at 100, and the
 * expected angles follow from these. Timed changes are left to run by letting frames pass.
 */
#include "skins/preview/preview.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "skins/preview/ui_stat.h"
#include "skins/selection/ui_purchaseable_panel.h"
#include "support/engine_test.h"

namespace {

using Kind = engine::PointerEvent::Kind;

class PreviewTest : public support::EngineTest {
protected:
    PreviewTest() {
        preview._rotationSpeed = 20;
        preview._swipeSpeed = 100;
        engine::SceneObject& canvas = Scene().AddChild("Canvas");
        canvas.Add<engine::Canvas>();
        canvas.AddChild("Swipe").Add<engine::Control>();
    }

    float Yaw() const { return engine::ToEuler(model.LocalRotation()).y; }
    void DragHalfTheScreen() {
        Point(Kind::Press, {100, 400});
        Point(Kind::Move, {100 + device.screenSize.x / 2, 400});
        Frames(1);
    }

    // The base's engine exists by now, so Scene() works, and preview needs the model declared
    // before it.
    engine::SceneObject& model = Scene().AddChild("Model");
    Preview& preview = model.Add<Preview>();
};

TEST_F(PreviewTest, PopsInThenSpinsSteadilyAndStopsAtRest) {
    preview.StoreWeaponInitialiPosition({1, 2, 3});
    preview.StartTweening();
    // No frame has run yet, so StartTweening itself must set the starting scale.
    EXPECT_EQ(model.LocalScale().x, 60);
    RunFor(0.5f + 2);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 1);
    // Two seconds of spin at 20 degrees each, after half a second of popping in.
    EXPECT_NEAR(Yaw(), -40, 1);

    preview.StopTweening();
    RunFor(1);
    EXPECT_EQ(Yaw(), 0);
    EXPECT_EQ(model.LocalPosition(), engine::Vec3(1, 2, 3));
}

TEST_F(PreviewTest, ADragTurnsItOnceAndTheSpinGoesOnFromThere) {
    preview.OnSwipeStarted(nullptr);
    // A second start without an end must not count the drag twice: half a screen at 100 is 50
    // degrees, not 100.
    preview.OnSwipeStarted(nullptr);
    DragHalfTheScreen();
    EXPECT_NEAR(Yaw(), 50, 0.1f);

    preview.OnSwipeEnded(nullptr);
    RunFor(0.1f + 1);
    // 50 less about one second of spin at 20 degrees.
    EXPECT_NEAR(Yaw(), 30, 1);
}

TEST_F(PreviewTest, ItCanTurnBackToRestAfterADrag) {
    preview._resetPositionOnSwipeEnded = true;
    preview.OnSwipeStarted(nullptr);
    DragHalfTheScreen();
    preview.OnSwipeEnded(nullptr);
    RunFor(2);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(PreviewTest, AStatCountsAndFillsToItsPercentage) {
    auto& stat = model.Add<UIStat>();
    stat._statName = model.Add<engine::Label>();
    stat._statText = model.Add<engine::Label>();
    stat._statImage = model.Add<engine::Image>();
    stat.Initialize({"Speed", 75});
    EXPECT_EQ(stat._statImage->fillAmount, 0);
    RunFor(1.1f);
    EXPECT_EQ(stat._statText->text, "75");
    EXPECT_FLOAT_EQ(stat._statImage->fillAmount, 0.75f);
}

TEST_F(PreviewTest, ANoticeBobsOnlyWhileItShows) {
    model.SetLocalPosition({0, 100, 0});
    model.Add<engine::CanvasGroup>();
    auto& notice = model.Add<UIPurchaseablePanel>();
    notice._notificationRectTransform = model;
    notice.Initialize();
    notice.Show();
    RunFor(0.75f);
    EXPECT_NEAR(model.LocalPosition().y, 110, 1);
    notice.Hide();
    RunFor(0.2f);
    // Compared exactly: hiding must restore the resting height, not leave the notice somewhere in
    // its bob.
    EXPECT_EQ(model.LocalPosition().y, 100);
}

}  // namespace
