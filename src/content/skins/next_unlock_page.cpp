/*
 * Builds the page that shows progress towards the next skin and then offers it. One prize picture
 * stays in the column, while four groups lie over it as states: locked, offered, claimed and every
 * skin owned. Only the locked group is left switched on; the panel is given all four, so it can
 * change from one to another. The helpers also hand the panel the buttons, images and label that
 * it works with.
 */
#include "content/catalogue/catalogue.h"
#include "content/skins/pages.h"
#include "content/skins/widgets.h"
#include "content/sound.h"
#include "content/theme/theme.h"
#include "kit/ad_not_available_panel.h"
#include "kit/view.h"
#include "skins/unlock/ui_next_unlock_panel.h"

namespace content {
namespace {

using engine::SceneObject;

// Each state puts its ribbon here, so the heading stays in place when the state changes.
const Place kTitle = Center(0, 600, 800, 180);
const Place kFirstButton = Center(0, -370, 600, 170);
// Its top is at -508 and the first button's bottom at -455, which leaves 53 between them.
const Place kSecondButton = Center(0, -570, 490, 124);
constexpr float kPrizeY = 150;
const engine::Color kUnfilled = engine::Rgb(0x55588f);

void AddPrize(SceneObject& column, UI_Next_Unlock_Panel& panel) {
    // The dark picture is the parent and the bright one stretches over it, so the two match in
    // size. Filling the bright one from the left covers the dark tint bit by bit.
    engine::Image& dark = AddFlag(column, Center(0, kPrizeY, 690, 460));
    dark.color = kUnfilled;
    engine::Image& bright = AddImage(dark.Object(), Stretch(), {});
    bright.fill = engine::Image::Fill::LeftToRight;
    panel._unlock_Item_Image_Bg = dark;
    panel._unlock_Item_Image = bright;
}

SceneObject& AddProgress(SceneObject& column, UI_Next_Unlock_Panel& panel) {
    SceneObject& state = AddRect(column, "Locked");
    AddRibbon(state, kTitle, "NEXT SKIN", Paint::Blue);
    // Close to the prize's lower right corner, which is at (345, -80). The check marks of the
    // other states use the same place.
    AddIcon(state, Center(335, kPrizeY - 215, 190, 190), "lock");
    SceneObject& plate = AddPill(state, Center(0, -320, 520, 200), colors::kInk).Object();
    panel._nextUnlockText = AddHeading(plate, Center(-65, 0, 250, 190), "0", 150, colors::kGold);
    // The number's box ends at 60 and the percent sign's begins at 65. Aligned to the right, one
    // digit or three end beside the sign.
    panel._nextUnlockText->align = engine::Label::Align::Right;
    AddHeading(plate, Center(125, 0, 120, 190), "%", 110, colors::kGold);
    AddHeading(state, Center(0, -510, 900, 80), "Win levels to unlock it!", 58);
    return state;
}

SceneObject& AddOffer(SceneObject& column, UI_Next_Unlock_Panel& panel) {
    SceneObject& state = AddRect(column, "Offered");
    AddRibbon(state, kTitle, "NEW SKIN!", Paint::Orange);
    AddSparkles(state, Center(0, kPrizeY, 860, 620));
    panel._claimButton = AddButton(state, "unlock.claim", kFirstButton,
                                   {.paint = Paint::Orange, .icon = "video", .caption = "CLAIM"})
                             .button;
    panel._skipButton =
        AddButton(state, "unlock.skip", kSecondButton, {.paint = Paint::Grey, .caption = "NO THANKS"}).button;
    state.SetActive(false);
    return state;
}

SceneObject& AddClaimed(SceneObject& column, UI_Next_Unlock_Panel& panel) {
    SceneObject& state = AddRect(column, "Claimed");
    // Set to play when enabled, so switching the group on sets off the confetti without a separate
    // call.
    AddConfettiBurst(state, Center(0, kPrizeY, 500, 100)).playOnEnable = true;
    AddRibbon(state, kTitle, "IT'S YOURS!", Paint::Green);
    AddSparkles(state, Center(0, kPrizeY, 860, 620));
    AddIcon(state, Center(335, kPrizeY - 215, 190, 190), "check");
    panel._equipButton =
        AddButton(state, "unlock.equip", kFirstButton, {.icon = "skins", .caption = "EQUIP"}).button;
    panel._continueButton = AddButton(state, "unlock.continue", kSecondButton,
                                      {.paint = Paint::Blue, .icon = "play", .caption = "CONTINUE"})
                                .button;
    state.SetActive(false);
    return state;
}

// Takes no panel, since nothing in this state can be pressed or updated.
SceneObject& AddEverySkinOwned(SceneObject& column) {
    SceneObject& state = AddRect(column, "Every Skin Owned");
    AddRibbon(state, kTitle, "ALL YOURS!", Paint::Green);
    AddIcon(state, Center(335, kPrizeY - 215, 190, 190), "check");
    AddHeading(state, Center(0, -320, 900, 80), "Every prize skin is yours!", 58);
    state.SetActive(false);
    return state;
}

}  // namespace

UI_Next_Unlock_Panel& AddNextUnlockPanel(const SkinScreensHost& host) {
    SceneObject& page = AddHiddenGroup(host.canvas, "NextUnlock").Object();
    auto& panel = page.Add<UI_Next_Unlock_Panel>();
    panel._skinsListToUnlock = Catalogue::Get().skins.UnlocksByLevel();
    panel.loadingView = host.loadingView;
    panel._adNotAvailablePanel = host.notice;

    // Made without a clip, since the panel is given four to choose from.
    AddSound(page);
    panel._skinUnlockCounterSoundClip = engine::AudioClip("counter");
    panel._skinUnlockSoundClip = engine::AudioClip("unlock");
    panel._popupSoundClip = engine::AudioClip("popup");
    panel._popupSoundClip2 = engine::AudioClip("panel_open");

    AddBackdrop(page, Paint::Purple);
    // Within the column, order is depth: the rays at the back, then the prize, then the states.
    // The prize belongs to no state, so it stays while they change.
    SceneObject& column = AddColumn(page);
    AddRays(column, Center(0, kPrizeY, 1400, 1400), {1, 1, 1, 0.6f});
    AddPrize(column, panel);
    panel._skinsLockedUI = AddProgress(column, panel);
    panel._skinsUnLockedUI = AddOffer(column, panel);
    panel._skinsClaimedUI = AddClaimed(column, panel);
    panel._everySkinOwnedUI = AddEverySkinOwned(column);
    return panel;
}

}  // namespace content
