/*
 * Runs one free item through its cycle: claimable, claimed after a video, cooling down, claimable
 * again. The state is derived from a stored stamp of the last claim, so it can be rebuilt at
 * setup, when the panel opens and on each tick while the panel is hidden. While the panel is open,
 * the end of the displayed countdown moves the item on instead. Each path first asks whether the
 * reward still grants anything, and reports through ReportAvailability, which filters out repeats.
 */
#include "skins/shop/ui_free_item.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "kit/ad_not_available_panel.h"
#include "kit/rewarded_offer.h"
#include "kit/ui_animations.h"
#include "kit/ui_effects.h"
#include "skins/timers/ui_time_tick_system.h"
#include "skins/timers/ui_timer_panel_new.h"

namespace {

constexpr float kBurstSeconds = 4;
constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 0.25f;
/// What the countdown takes for its whole authored duration.
constexpr int kFullCooldown = 0;

}  // namespace

void UIFreeItem::Initialize() {
    _uITimerPanelNew = Object().Require<UITimerPanelNew>();
    // The item's Id is part of the preference key, so two items with the same Id would share one
    // cooldown.
    _timeStamp.emplace(_freeItemSO->Id + "TimeStamp");
    _uITimerPanelNew->Initialize();
    _uITimerPanelNew->OnTimeEnd.Connect(this, &UIFreeItem::HandleTimeCompleteEvent);
    _labelUIAnimationsHandler->InitializeUIAnimations(nullptr);
    _claimButton->onClick.Connect(this, &UIFreeItem::OnClaimButtonPressed);
    // Needs the stamp and the countdown prepared above, and may already report the item's first
    // state to listeners.
    CheckForNextRewardTimer();
    UITimeTickSystem::OnTick.Connect(this, &UIFreeItem::OnTimeTick);
}

void UIFreeItem::Destroy() {
    // Null if Initialize never ran.
    if (_uITimerPanelNew) _uITimerPanelNew->OnTimeEnd.Disconnect(this, &UIFreeItem::HandleTimeCompleteEvent);
    _claimButton->onClick.Clear();
    UITimeTickSystem::OnTick.Disconnect(this, &UIFreeItem::OnTimeTick);
}

void UIFreeItem::ViewShow() {
    _isPanelVisible = true;
    CheckForNextRewardTimer();
}

void UIFreeItem::ViewHide() {
    _isPanelVisible = false;
    HideLabel();
    StopClaimButtonAniamtion();
    _uITimerPanelNew->StopDisplayTimer();
}

void UIFreeItem::CheckForNextRewardTimer() {
    if (!Reward().GrantsAnything()) return OfferNothing();
    int remaining = 0;
    // An item without a stamp has never been claimed and is offered at once. With a cooldown of
    // 3600 seconds and a claim 3000 seconds ago, the wait is not over and remaining becomes 600.
    if (!_timeStamp->ValueSet() || _timeStamp->TimePassed(_uITimerPanelNew->TimeDuration(), remaining)) {
        ReportAvailability(true);
        return PerformTimeCompleteActions();
    }
    ReportAvailability(false);
    _isPressable = false;
    // Under a second truncates to 0, which would count the whole cooldown again.
    if (_isPanelVisible) ShowCooldown(std::max(remaining, 1));
}

// While the panel shows, the end of the countdown does this job.
void UIFreeItem::OnTimeTick() {
    if (!_isPanelVisible && !_isItemAvailable) CheckForNextRewardTimer();
}

void UIFreeItem::OnClaimButtonPressed() {
    // The press grants nothing itself; GivePackItems is handed to the video offer as its callback.
    if (_isPressable) kit::OfferVideo(*_adNotAvailablePanel, {this, &UIFreeItem::GivePackItems});
}

void UIFreeItem::GivePackItems() {
    const ItemSO& reward = Reward();
    reward.AddItem(reward.Amount);
    _cashCollectionParticle->Object().SetActive(true);
    _cashCollectionParticle->Play();
    CallLater(kBurstSeconds, &UIFreeItem::DisableCashCollectionParticle);
    // Follows AddItem, because the grant itself can use up the reward, as with a skin that is now
    // owned, and the method then picks between a cooldown and no offer.
    PerformFreeItemClaimActions();
    engine::Log("OnItemAvailable -1 GivePackItems");
    // If OfferNothing has already reported the loss, this second report is no change and emits
    // nothing.
    ReportAvailability(false);
    onClaimed.Emit(reward);
}

void UIFreeItem::PerformFreeItemClaimActions() {
    // Saved at the claim, so the cooldown counts from here even if the panel is closed at once.
    _timeStamp->SaveCurrentTimeStamp();
    _isPressable = false;
    if (!Reward().GrantsAnything()) return OfferNothing();
    ShowCooldown(kFullCooldown);
}

void UIFreeItem::DisableCashCollectionParticle() {
    _cashCollectionParticle->Object().SetActive(false);
}

void UIFreeItem::HandleTimeCompleteEvent() {
    // The reward may have been obtained some other way while the countdown ran.
    if (!Reward().GrantsAnything()) return OfferNothing();
    ReportAvailability(true);
    PerformTimeCompleteActions();
}

void UIFreeItem::PerformTimeCompleteActions() {
    _packNotAvailablePanel->Object().SetActive(false);
    _uITimerPanelNew->StopDisplayTimer();
    _isPressable = true;
    ShowLabel();
    // A hidden panel gets no pulse; ViewShow runs the check again, which starts it then.
    if (_isPanelVisible) StartClaimButtonAniamtion();
}

void UIFreeItem::OfferNothing() {
    ReportAvailability(false);
    _isPressable = false;
    _packNotAvailablePanel->Object().SetActive(false);
    _uITimerPanelNew->StopDisplayTimer();
    HideLabel();
    StopClaimButtonAniamtion();
    if (_nothingToGrantPanel) _nothingToGrantPanel->SetActive(true);
}

// Whichever notices a change first reports it: a tick, the countdown or an opening panel.
void UIFreeItem::ReportAvailability(bool available) {
    // Becoming claimable gives 1 - 0 = +1, a claim gives 0 - 1 = -1, and a repeated state gives 0.
    // A change of 0 is emitted only as the first report, so that listeners hear of an item that
    // starts out cooling down.
    const int change = int{available} - int{std::exchange(_isItemAvailable, available)};
    const bool isFirstReport = !std::exchange(_isItemAvailableEventTriggered, true);
    if (change != 0 || isFirstReport) OnItemAvailable.Emit(change);
}

void UIFreeItem::ShowCooldown(int seconds) {
    _packNotAvailablePanel->Object().SetActive(true);
    _uITimerPanelNew->StartDisplayTimer(seconds);
    HideLabel();
    StopClaimButtonAniamtion();
}

void UIFreeItem::ShowLabel() {
    _labelUIAnimationsHandler->Object().SetActive(true);
    _labelUIAnimationsHandler->StartUIAnimations();
}

void UIFreeItem::HideLabel() {
    _labelUIAnimationsHandler->Object().SetActive(false);
    _labelUIAnimationsHandler->StopUIAnimations();
}

void UIFreeItem::StartClaimButtonAniamtion() {
    if (!_animateClaimButton) return;
    // Opening the panel and the end of a countdown can both lead here, so a running pulse is ended
    // first and two never work on the same scale.
    StopClaimButtonAniamtion();
    _claimButton->Object().SetLocalScale(engine::Vec3{kPulseScale});
    kit::ScaleThereAndBack(_claimButton->Object(), 1, kPulseSeconds);
}

void UIFreeItem::StopClaimButtonAniamtion() {
    // With the animation switched off, the button's scale is never touched.
    if (!_animateClaimButton) return;
    engine::tween::Kill(_claimButton->Object());
    _claimButton->Object().SetLocalScale(engine::Vec3{1});
}
