// Every screen shows all it holds, whole and within reach, whatever the window's shape.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/platform/device.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace {

using engine::Vec2;
using testing::IsSupersetOf;

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores. The size is width, then height.
struct Shape {
    const char* name;
    Vec2 size;
};

// From 9:21 to 21:9, with the four-by-three shapes near the point where the skins go side by side.
const Shape kShapes[] = {
    {"9x21", {540, 1260}}, {"9x16", {540, 960}},  {"3x4", {768, 1024}},
    {"1x1", {900, 900}},   {"5x4", {1280, 1024}}, {"4x3", {1024, 768}},
    {"3x2", {1200, 800}},  {"16x9", {1280, 720}}, {"21x9", {2520, 1080}},
};

/// The controls that can be seen but are not wholly in the window.
std::vector<std::string> ControlsCutOff() {
    // A control at this alpha or below counts as hidden and is not judged.
    constexpr float kVisibleAlpha = 0.5f;
    // Lets an edge lie slightly outside: in a window 540 wide, x may run from -1 to 541.
    constexpr float kSlack = 1;
    const Vec2 window = engine::Device::Get().screenSize;
    const auto inWindow = [&](Vec2 point) {
        return point.x >= -kSlack && point.y >= -kSlack && point.x <= window.x + kSlack &&
               point.y <= window.y + kSlack;
    };
    std::vector<std::string> cutOff;
    engine::WalkUi([&](const engine::UiElement& element) {
        // The answer tells the walk whether to go on below the element. Under a hidden one that is
        // worthwhile only if a group there has an alpha of its own.
        if (element.alpha <= kVisibleAlpha) return element.HasIndependentGroupBelow();
        // Something that is no control, or has no area, cannot be cut off itself, but its children
        // still have to be looked at.
        if (!element.IsControl() || element.Size().x <= 0 || element.Size().y <= 0) return true;
        // All four corners are tested after the transform, because a turned element can stick out
        // at a corner that min and max do not show.
        const Vec2 corners[] = {
            element.min, element.max, {element.min.x, element.max.y}, {element.max.x, element.min.y}};
        for (const Vec2& corner : corners) {
            if (!inWindow(element.transform.ToWindow(corner))) {
                cutOff.push_back(element.object->name);
                // One corner outside is enough, and stopping here lists the name once.
                break;
            }
        }
        return true;
    });
    return cutOff;
}

std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& control : engine::Ui::Get().ReachableControls()) names.push_back(control.name);
    return names;
}

// Counts from 1, as the controls do: "shop.claim" and 3 give shop.claim.1, shop.claim.2 and
// shop.claim.3.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(engine::Format("{}.{}", prefix, n));
    return names;
}

class WindowShape : public testing::TestWithParam<Shape> {
protected:
    playtest::Driver driver{{.size = GetParam().size}};

    // Taps a button and waits until a control of the next screen can be tapped, then 1.5 s more
    // before the caller measures anything. An ASSERT leaves only this helper, so the calling test
    // goes on to its next step.
    void Open(const std::string& button, const std::string& arrived) {
        driver.Tap(button);
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap(arrived); }, 30)) << arrived;
        driver.Wait(1.5);
    }

    // Further controls may be reachable beyond those listed. The check for cut-off ones covers
    // every visible control, listed or not.
    void ExpectWhole(const std::string& screen, const std::vector<std::string>& buttons) {
        SCOPED_TRACE(screen);
        EXPECT_THAT(Reachable(), IsSupersetOf(buttons));
        EXPECT_THAT(ControlsCutOff(), testing::IsEmpty());
    }
};

TEST_P(WindowShape, ShowsEveryScreenWholeAndInReach) {
    // Written before the first wait, so that the game starts from this save.
    driver.WriteDataFile("save.json", R"({"PlayerDataKey": {"levelsPlayed": 4}})");
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("skins"); }, 30));
    driver.Wait(1);
    ExpectWhole("start", {"settings", "shop", "skins", "booster.magnet", "booster.shield", "upgrade.number",
                          "upgrade.income"});

    Open("skins", "skins.close");
    std::vector<std::string> skins = Numbered("skins.item", 12);
    skins.insert(skins.end(), {"skins.tab.1", "skins.claim", "skins.close"});
    ExpectWhole("skins", skins);
    // Waiting for a button of the start screen shows that the closed screen no longer covers it;
    // the button is also the next to be tapped.
    Open("skins.close", "shop");

    Open("shop", "shop.close");
    std::vector<std::string> shop = Numbered("shop.claim", 3);
    shop.push_back("shop.close");
    ExpectWhole("shop", shop);
    Open("shop.close", "settings");

    // An ad comes between the button and the settings screen, so it is closed first.
    Open("settings", "ad.close");
    Open("ad.close", "settings.close");
    ExpectWhole("settings", {"settings.sound", "settings.haptics", "settings.close"});
}

INSTANTIATE_TEST_SUITE_P(FromTallToWide, WindowShape, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
