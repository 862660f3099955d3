/*
 * Shows a star rating, lights the chosen stars and, after a short wait, opens the store page for a
 * high rating before it closes. `Show` attaches the handlers, and a star passes its number on
 * through its signal. The rating and the close button both end in `HideRateUsDialog`, which
 * detaches the handlers and fades the popup and its background out. `Show` also fetches the audio
 * source and the canvas group the other methods use, so it has to run first.
 */
#include "screens/popups/ui_rateus_popup.h"

#include <ranges>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "kit/blip_animation.h"
#include "kit/ui_effects.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kFlickers = 12;
constexpr float kFlickerSeconds = 0.04f;
constexpr float kFlickerDelay = 1.25f;
constexpr float kStarsShowSeconds = 0.5f;
constexpr int kFewestStarsForTheStore = 4;

}  // namespace

void UIRateUsStarButton::Initialize() {
    _button = Object().Require<engine::Button>();
    _button->onClick.Connect(this, &UIRateUsStarButton::OnButtonPressed);
}

void UIRateUsStarButton::Destroy() {
    // The button is null until `Initialize` has run, and the check lets a star be destroyed before
    // that.
    if (_button) _button->onClick.Clear();
    HideForeGroundStar();
}

void UIRateUsStarButton::ShowForeGroundStar() {
    _fgStar->Object().SetActive(true);
}

void UIRateUsStarButton::HideForeGroundStar() {
    _fgStar->Object().SetActive(false);
}

void UIRateusPopup::Show() {
    _audioSource = Object().Require<engine::AudioSource>();
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    kit::FadeIn(*_canvasGroup, kFadeSeconds);
    _closeButton->onClick.Connect(this, &UIRateusPopup::OnCloseButtonPressed);
    PlayPanelShowSound();
    StartBlipAnimation(*_popup, kFlickers, kFlickerSeconds, 0, kFlickerDelay);
    InitializeRateusStarButtons();
    _handAnimator->SetTrigger("Start_Hand_Animation");
    OnPanelShow.Emit();
}

void UIRateusPopup::StartBlipAnimation(engine::CanvasGroup& canvasGroup, int blipLoopCounts,
                                       float animationTime, float animationFadeTime, float delay) {
    kit::Flicker(canvasGroup, blipLoopCounts, animationTime, animationFadeTime, delay);
}

void UIRateusPopup::InitializeRateusStarButtons() {
    for (UIRateUsStarButton* star : _starsButtons) {
        star->Initialize();
        star->OnRateUsStarButtonPressed.Connect(this, &UIRateusPopup::OnRateUsStarButtonPressed);
    }
}

void UIRateusPopup::DestroyRateusStarButtons() {
    for (UIRateUsStarButton* star : _starsButtons) {
        star->Destroy();
        star->OnRateUsStarButtonPressed.Disconnect(this, &UIRateusPopup::OnRateUsStarButtonPressed);
    }
}

void UIRateusPopup::OnRateUsStarButtonPressed(int starNo) {
    StartRoutine(FollowUpRating(starNo));
    // With the list in number order, a rating of 3 lights the first three stars. `take` stops at
    // the end of the list if the number is larger.
    for (UIRateUsStarButton* star : _starsButtons | std::views::take(starNo)) star->ShowForeGroundStar();
}

engine::Routine UIRateusPopup::FollowUpRating(int starNo) {
    // Leaves the lit stars in view for a moment before the dialog goes. After it, a rating of 4
    // opens the store page and then hides the dialog, while a 3 only hides it.
    co_await engine::Wait{kStarsShowSeconds};
    if (starNo >= kFewestStarsForTheStore) engine::Device::Get().OpenUrl(storePageAddress);
    HideRateUsDialog();
}

void UIRateusPopup::OnCloseButtonPressed() {
    PlayPanelButtonSound();
    HideRateUsDialog();
}

void UIRateusPopup::HideRateUsDialog() {
    // Undoes the `Connect` in `Show`, so the next showing does not leave two handlers on the
    // button.
    _closeButton->onClick.Clear();
    HidePopup();
    HidePopupParentBg();
    _handAnimator->SetTrigger("Stop_Hand_Animation");
}

void UIRateusPopup::HidePopup() {
    // Turned off ahead of the fade, so the popup's controls take no presses while it is still
    // visible.
    _popup->interactable = false;
    kit::FadeOutThenUnblock(*_popup, kFadeSeconds);
}

void UIRateusPopup::HidePopupParentBg() {
    // Puts the lit stars out at once and detaches their handlers, so the next showing starts with
    // none lit.
    DestroyRateusStarButtons();
    kit::FadeOutThenUnblock(*_canvasGroup, kFadeSeconds);
}
