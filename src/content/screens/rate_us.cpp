/*
 * Lays out the popup that asks for a rating: five stars, a hand that sweeps along them, and a
 * close button. The popup component is filled in field by field, and only when it is complete is
 * it handed to the manager on the same root object. The store page comes from the settings.
 */
#include "content/screens/rate_us.h"

#include "content/boot/settings.h"
#include "content/screens/wiring.h"
#include "content/theme/theme.h"
#include "engine/base/format.h"
#include "screens/popups/ui_popups_manager.h"
#include "screens/popups/ui_rateus_popup.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr int kStars = 5;
constexpr float kStarPitch = 140;
constexpr float kHandSweepSeconds = 3.2f;

/// From the middle of the row, for a star's number or a point between two.
float StarX(float number) {
    // Star 3 is the middle of five, so stars 1 and 5 stand at -280 and 280. The 3 is tied to
    // kStars and has to change with it.
    return (number - 3) * kStarPitch;
}

UIRateUsStarButton& AddStar(SceneObject& row, int number) {
    const Place place = Center(StarX(static_cast<float>(number)), 0, 132, 132);
    const ButtonParts parts = AddBareButton(row, engine::Format("rate.star.{}", number), place);
    auto& star = parts.object.Add<UIRateUsStarButton>();
    star._rateUsStarNo = number;
    AddIcon(parts.face, Stretch(), "star_empty");
    star._fgStar = AddIcon(parts.face, Stretch(), "star_filled");
    // The filled icon covers the empty one, so it is hidden for the star to start off empty.
    star.HideForeGroundStar();
    return star;
}

engine::Animator& AddPointingHand(SceneObject& row) {
    const auto sweep = [](SceneObject& hand, float turn) {
        // A Swell of 0 puts the hand at -280 + 14 = -266, by the first star, and a Swell of 1 at
        // 294, by the last. The height is read back, so the sweep keeps the one given below.
        hand.SetLocalPosition({StarX(1 + (kStars - 1) * Swell(turn)) + 14, hand.LocalPosition().y, 0});
    };
    auto& animator = AddIcon(row, Center(0, -100, 130, 130), "hand").Object().Add<engine::Animator>();
    // The first clip is given only a name, with no length and no motion, so it leaves the hand
    // where it is.
    animator.clips = {{"Stop_Hand_Animation"}, {"Start_Hand_Animation", kHandSweepSeconds, sweep}};
    return animator;
}

}  // namespace

void AddRateUs(SceneObject& canvas) {
    SceneObject& root = AddHiddenGroup(canvas, "Rate us").Object();
    auto& popup = root.Add<UIRateusPopup>();
    popup.storePageAddress = Settings::Get().storePage;
    popup._panelShowSound = engine::AudioClip("popup");
    popup._panelButtonSound = engine::AudioClip("click");
    AddSound(root);
    AddDimmer(root);

    popup._popup = AddHiddenGroup(root, "Popup");
    SceneObject& dialog =
        AddDialog(popup._popup->Object(), "Dialog", Center(0, 0, 860, 860), "RATE US", Paint::Purple);
    AddImage(dialog, Top(0, 230, 220, 220), engine::Sprite("app_icon"));
    AddBody(dialog, Top(0, 410, 740, 80), "Enjoying Tallyrun?", 64, colors::kInk);
    AddBody(dialog, Top(0, 484, 740, 60), "Tap a star to tell us!");
    SceneObject& row = AddRect(dialog, "Stars", Bottom(0, 230, 740, 140));
    // Added in rising order, so index 0 of the list holds star 1.
    for (int number = 1; number <= kStars; ++number) popup._starsButtons.emplace_back(AddStar(row, number));
    popup._handAnimator = AddPointingHand(row);
    popup._closeButton = AddCloseButton(dialog, "rate.close", false).button;

    root.Add<UIPopupsManager>()._uIRateusPopup = popup;
}

}  // namespace content
