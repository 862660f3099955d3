/*
 * Tells the player in three ways that no video is ready. A toast and a card answer the same event,
 * while the third notice is switched on by a direct call and off by a timer. The toast hides
 * through a routine that each new event restarts. The card waits for its button, and then asks for
 * an interstitial and announces that it has closed.
 */
#include "kit/rewarded_video_notices.h"

#include "ads/hybrid_ad_manager.h"
#include "engine/base/log.h"
#include "kit/ui_effects.h"

namespace {

using KestrumPlugin::EventManager;

constexpr float kToastFadeSeconds = 0.1f;
constexpr float kToastPopScale = 1.25f;
constexpr float kToastSeconds = 1;
constexpr float kCardPopSeconds = 0.1f;
constexpr float kDialogSeconds = 1.2f;

}  // namespace

void UIRewardedVideoNotAvailableNotificationPanel::OnStart() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    EventManager::AddListener(this, &UIRewardedVideoNotAvailableNotificationPanel::Show);
}

void UIRewardedVideoNotAvailableNotificationPanel::FillData() {
    _notificationText->text = "Rewarded Video Not Available!";
    kit::Fade(*_canvasGroup, 1, kToastFadeSeconds);
    kit::PopFrom(*_rectTransform, kToastPopScale);
    StartHideCoroutine(kToastSeconds);
    _audioSource->PlayOneShot(_audioClip);
}

void UIRewardedVideoNotAvailableNotificationPanel::StartHideCoroutine(float waitTime) {
    // Cancels the pending hide, so a toast raised again after 0.6 seconds stays until about 1.6
    // instead of vanishing at 1.
    _hideCoroutine.Stop();
    _hideCoroutine = StartRoutine(Hide(waitTime));
}

engine::Routine UIRewardedVideoNotAvailableNotificationPanel::Hide(float waitTime) {
    co_await engine::Wait{waitTime};
    _canvasGroup->alpha = 0;
}

void UIRewardedVideoNotAvailablePanel::OnStart() {
    using Self = UIRewardedVideoNotAvailablePanel;
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    PutBodyAway();
    EventManager::AddListener(this, &Self::OnRewardedVideoNotAvailableEventReceived);
    _button->onClick.Connect(this, &Self::OnButtonPressed);
}

void UIRewardedVideoNotAvailablePanel::OnRewardedVideoNotAvailableEventReceived(
    const RewardedVideoNotAvailableEvent& /*event*/) {
    ShowPanel();
    // Start and every hide leave the card's body inactive, so it has to be switched on again
    // before it pops.
    _bgImage->Object().SetActive(true);
    kit::PopFrom(_bgImage->Object(), 0, kCardPopSeconds);
}

void UIRewardedVideoNotAvailablePanel::ShowPanel() {
    _canvasGroup->SetShown(true);
}

void UIRewardedVideoNotAvailablePanel::HidePanel() {
    _canvasGroup->SetShown(false);
    PutBodyAway();
}

void UIRewardedVideoNotAvailablePanel::OnButtonPressed() {
    KestrumPlugin::HybridAdManager::Instance().ShowInterstitial();
    HidePanel();
    // Raised last, so that listeners run after the panel has been told to hide.
    EventManager::RaiseEvent(Events::RewardedVideoNotAvailablePanelClosedEvent);
}

void UIRewardedVideoNotAvailablePanel::PutBodyAway() {
    _bgImage->Object().SetActive(false);
    _bgImage->Object().SetLocalScale(engine::Vec3{0});
}

void RewardedVideoNotAvailable::OnStart() {
    Object().KeepAcrossLoads();
}

void RewardedVideoNotAvailable::OnEnable() {
    // Runs at each enabling. As this object sits on the dialog or below it, switching the dialog
    // on is what starts the countdown.
    CallLater(kDialogSeconds, &RewardedVideoNotAvailable::DialogOff);
}

void RewardedVideoNotAvailable::DialogOn() {
    if (!rewardedVideoNotAvailable)
        return engine::LogWarning("There is no dialog to say that no video is ready.");
    rewardedVideoNotAvailable->SetActive(true);
}

void RewardedVideoNotAvailable::DialogOff() {
    if (rewardedVideoNotAvailable) rewardedVideoNotAvailable->SetActive(false);
}
