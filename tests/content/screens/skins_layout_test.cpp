#include "content/screens/screens_fixture.h"

namespace {

struct SkinsLayout : ScreensFixture {
    /// The centres of the first card and the one beside it, on the skins screen in a window of that size.
    std::pair<engine::Vec2, engine::Vec2> FirstTwoCards(engine::Vec2 window) {
        device.screenSize = window;
        Launch();
        Tap("skins");
        RunFor(1);
        const auto first = CenterOf("skins.item.1");
        const auto second = CenterOf("skins.item.2");
        EXPECT_TRUE(first && second);
        return {first.value_or(engine::Vec2{0}), second.value_or(engine::Vec2{0})};
    }
};

TEST_F(SkinsLayout, APortraitWindowShowsTheSheetUnderTheModel) {
    const auto [first, second] = FirstTwoCards({540, 960});
    EXPECT_GT(first.y, 960 / 2);
    EXPECT_LT(first.x, 540 / 2);
}

TEST_F(SkinsLayout, AWideWindowShowsTheSheetBesideTheModelAndLarger) {
    const auto [first, second] = FirstTwoCards({960, 540});
    const auto model = CenterOf("skins.preview");
    ASSERT_TRUE(model);
    // The model's stand is 300 pixels wide here; the first card is beside it, not beneath.
    EXPECT_GT(first.x, model->x + 150) << "right of the model";
    // At the scale that the window's height allows, they would stand 70 pixels apart.
    EXPECT_GT(second.x - first.x, 100);
}

}  // namespace
