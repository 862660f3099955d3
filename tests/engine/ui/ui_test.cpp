/*
 * Checks layout, visibility and pointer handling in a tree of canvas elements. Tap() sends a press
 * and a release through the input and names what received them, so a test can change one flag and
 * tap the same spot again. Layout works in units and taps in pixels, two units to a pixel in the
 * default window, with y going up in units and down in pixels.
 */
#include "engine/ui/layout.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Layout = UiFixture;
using Groups = UiFixture;
using Presses = UiFixture;

TEST_F(Layout, AnchorsFollowTheWindowAtTheLargestScaleThatFits) {
    SceneObject& corner = AddRect(canvas, "corner", {-160, -320});
    // With both anchors in the top right corner, the position is measured from there. At 1200x720
    // the scale is the smaller of 1200 / 1080 and 720 / 1920, which is 0.375, so the rect sits 60
    // and 120 pixels in, at (1140, 120).
    corner.Require<UiRect>().anchorMin = corner.Require<UiRect>().anchorMax = {1, 1};
    SceneObject& inset = AddRect(canvas, "inset", {0, 0}, {-80, -120});
    // Anchors in opposite corners stretch the rect with the canvas, and its own size is added to
    // that: 1200 / 0.375 - 80 = 3120.
    inset.Require<UiRect>().anchorMin = {0, 0};
    inset.Require<UiRect>().anchorMax = {1, 1};

    const struct {
        Vec2 window, cornerPixel, insetUnits;
    } cases[] = {{{540, 960}, {460, 160}, {1000, 1800}},
                 {{540, 1260}, {460, 160}, {1000, 2400}},
                 {{1200, 720}, {1140, 120}, {3120, 1800}}};
    for (const auto& [window, cornerPixel, insetUnits] : cases) {
        device.screenSize = window;
        EXPECT_LT(distance(UiElement::Of(corner)->WindowCenter(), cornerPixel), 0.01f) << window.y;
        EXPECT_LT(distance(UiElement::Of(inset)->Size(), insetUnits), 0.01f) << window.y;
    }
}

TEST_F(Layout, AButtonIsPressedWhereItsParentsTurnAndScalePutIt) {
    SceneObject& arm = AddRect(canvas, "arm");
    AddButton(arm, "tip", {200, 0});
    arm.SetLocalRotation(FromEuler({0, 0, 90}));
    arm.SetLocalScale(Vec3{2});
    // Turn and scale carry the tip from (200, 0) to (0, 400) units, 200 pixels above the middle,
    // and let it reach 100 pixels each way. So 90 aside hits and 110 misses.
    EXPECT_EQ(Tap(kMiddle + Vec2{90, -290}), "tip");
    EXPECT_EQ(Tap(kMiddle + Vec2{110, -200}), "game");
    arm.SetLocalScale(Vec3{0});
    EXPECT_EQ(Tap(kMiddle), "game");
}

TEST_F(Groups, AlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    auto& outer = AddRect(canvas, "outer").Add<CanvasGroup>();
    auto& inner = AddRect(outer.Object(), "inner").Add<CanvasGroup>();
    auto& label = AddRect(inner.Object(), "label").Add<Label>();
    label.text = "hello";
    outer.alpha = 0.25f;
    inner.alpha = 0.75f;
    EXPECT_FLOAT_EQ(UiElement::Of(label.Object())->alpha, 0.1875f);
    // 0.25 * 0.75 = 0.1875 is too faint to count as visible.
    EXPECT_THAT(Ui::Get().VisibleTexts(), ElementsAre());
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(UiElement::Of(label.Object())->alpha, 0.75f);
    EXPECT_THAT(Ui::Get().VisibleTexts(), ElementsAre("hello"));
}

TEST_F(Groups, ALabelShowsThroughADimmerButNotThroughAPanel) {
    AddRect(canvas, "behind").Add<Label>().text = "behind";
    AddRect(canvas, "beside", {300, 0}).Add<Label>().text = "beside";
    auto& cover = AddRect(canvas, "cover").Add<Image>();
    cover.blocksPointer = true;
    AddRect(cover.Object(), "title").Add<Label>().text = "title";
    // The cover reaches 100 units each way from the middle: "behind" lies under it, "beside"
    // starts at 200, and "title" is its child and so drawn on top.
    EXPECT_THAT(Ui::Get().VisibleTexts(), ElementsAre("beside", "title"));
    cover.color.a = 0.85f;
    EXPECT_THAT(Ui::Get().VisibleTexts(), ElementsAre("behind", "beside", "title"));
}

TEST_F(Groups, TheirInputFlagsDecideWhoGetsAPressAndTheirAlphaDoesNot) {
    auto& outer = AddRect(canvas, "outer").Add<CanvasGroup>();
    auto& inner = AddRect(outer.Object(), "inner").Add<CanvasGroup>();
    AddButton(inner.Object(), "button");
    outer.alpha = 0;
    EXPECT_EQ(Tap(), "button");
    // A group that is not interactable still swallows the press; switching off blocksRaycasts is
    // what lets it through to the game.
    outer.interactable = false;
    EXPECT_EQ(Tap(), "");
    outer.blocksRaycasts = false;
    EXPECT_EQ(Tap(), "game");
    inner.ignoreParentGroups = true;
    EXPECT_EQ(Tap(), "button");
}

TEST_F(Presses, TheTopmostBlockingElementTakesThem) {
    Button& popup = AddButton(AddCanvas(10), "popup");
    AddButton(canvas, "lower");
    Button& upper = AddButton(canvas, "upper");
    auto& cover = AddRect(AddCanvas(5), "cover").Add<Image>();
    EXPECT_EQ(Tap(), "popup");
    popup.Object().SetActive(false);
    EXPECT_EQ(Tap(), "upper");
    // "lower" is left out, as "upper" lies over the same spot.
    ASSERT_EQ(Ui::Get().ReachableControls().size(), 1u);
    EXPECT_EQ(Ui::Get().ReachableControls()[0].name, "upper");

    cover.blocksPointer = true;
    EXPECT_EQ(Tap(), "");
    cover.blocksPointer = upper.interactable = false;
    EXPECT_EQ(Tap(), "") << "a dead button still shields what is below it";
    EXPECT_TRUE(Ui::Get().ReachableControls().empty());
}

TEST_F(Presses, AClickNeedsThePressAndTheReleaseOnOneLivingButton) {
    Button& button = AddButton(canvas, "button");
    AddButton(canvas, "other", {300, 0});
    Point(Kind::Press, kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // 150 pixels are 300 units, the middle of "other": a press that ends on a second button clicks
    // neither.
    Point(Kind::Release, kMiddle + Vec2{150, 0});
    EXPECT_FALSE(button.IsPressed());

    Point(Kind::Press, kMiddle);
    Point(Kind::Cancel, kMiddle);
    // The cancel has already ended the press, so this release has nothing to complete.
    Point(Kind::Release, kMiddle);

    Point(Kind::Press, kMiddle);
    button.Object().DestroyNow();
    Point(Kind::Release, kMiddle);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Presses, AToggleFlipsItsLookAndReportsOnlyChanges) {
    SceneObject& object = AddRect(canvas, "toggle");
    auto& toggle = object.Add<Toggle>();
    toggle.onLook = AddRect(object, "on");
    toggle.offLook = AddRect(object, "off");
    std::vector<bool> changes;
    toggle.onValueChanged.Connect(this, [&](bool on) { changes.push_back(on); });

    Tap();
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.onLook->IsActive() && !toggle.offLook->IsActive());
    Tap();
    EXPECT_TRUE(!toggle.onLook->IsActive() && toggle.offLook->IsActive());
    // SetOn(true) found the toggle on already, so it adds no entry between the two taps.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace engine
