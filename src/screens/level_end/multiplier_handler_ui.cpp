/*
 * Pays out a won level through one of two buttons, then hands over to the next-unlock panel. Zones
 * under the swinging needle report their value on contact, and the handler keeps the product with
 * the plain reward up to date. Pressing the multiplier button fixes that product in
 * `amountAtPress_` before the video is offered, and the video's callback credits it; the other
 * button credits the plain reward through a routine. Both paths pass through `CloseOffers`, whose
 * `hasPaid_` flag lets only the first one pay.
 */
#include "screens/level_end/multiplier_handler_ui.h"

#include <algorithm>

#include "ads/hybrid_ad_manager.h"
#include "core/data/data_handler.h"
#include "core/runtime_data.h"
#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/tween/pose_tweens.h"
#include "kit/ad_not_available_panel.h"
#include "kit/next_run.h"
#include "kit/rewarded_offer.h"
#include "skins/unlock/ui_next_unlock_panel.h"

namespace {

using KestrumPlugin::HybridAdManager;
using namespace KestrumStudio::Plugin;

constexpr float kKeepButtonDelay = 4;
constexpr float kNextUnlockDelay = 2.5f;
const engine::Vec3 kZonePunch{0.1f};
constexpr float kZonePunchSeconds = 0.3f;

int PlainReward() {
    return RuntimeData::Instance().currentRewardOnLevelComplete;
}

void Credit(int amount) {
    DataHandler::Instance().AddCurrency({CurrencyType::Cash, amount}, false);
}

}  // namespace

void MultiplierHandlerUI::OnStart() {
    // The needle stands still until `OnViewShow` sets the speed to 1.
    sliderHandleAnimator->speed = 0;
    _audioSource = Object().Require<engine::AudioSource>();
    _view = Object().Require<View>();
    _view->onShow.Connect(this, &MultiplierHandlerUI::OnViewShow);
    _view->onHide.Connect(this, &MultiplierHandlerUI::OnViewHide);
    multiplierButton->onClick.Connect(this, &MultiplierHandlerUI::MultiplierReward);
    keepSameRewardButton->onClick.Connect(this, &MultiplierHandlerUI::OnKeepSameRewardButtonPress);
}

void MultiplierHandlerUI::OnViewShow() {
    _audioSource->Play();
    sliderHandleAnimator->speed = 1;
    ShowKeepSameRewardButtonWithDelay();
    // Readiness is read only here, so the button keeps this state until the next showing or until
    // `CloseOffers` disables it.
    multiplierButton->interactable = HybridAdManager::Instance().IsRewardedReady();
}

void MultiplierHandlerUI::OnViewHide() {
    sliderHandleAnimator->speed = 0;
}

void MultiplierHandlerUI::ShowKeepSameRewardButtonWithDelay() {
    keepSameCoinsText->text = engine::Format("{} IS ENOUGH", PlainReward());
    keepSameRewardButton->Object().Require<View>().Show(kKeepButtonDelay);
}

void MultiplierHandlerUI::UpdateMultiplierSliderValue(int value) {
    // After payment, a late zone contact must not overwrite the amount shown as credited.
    if (hasPaid_) return;
    currentMultiplierSliderValue = value;
    // The product is formed in 64 bits and then saturated, so a large reward cannot wrap around,
    // and a negative result becomes 0. With a reward of 50, a zone of 3 gives 150.
    _currentMultiplierRewardTotalValue =
        std::max(engine::Saturate<int>(std::int64_t{value} * PlainReward()), 0);
    multiplierRewardText->text = std::to_string(_currentMultiplierRewardTotalValue);
}

void MultiplierHandlerUI::MultiplierReward() {
    // The video pays at least the plain reward: if no zone has been touched yet the total is still
    // 0, and with a reward of 50 the amount is 50.
    amountAtPress_ = std::max(_currentMultiplierRewardTotalValue, PlainReward());
    kit::OfferVideo(*_adNotAvailablePanel, {this, &MultiplierHandlerUI::OnMultiplierButtonPress},
                    "On_Multiplier_Button");
}

void MultiplierHandlerUI::OnMultiplierButtonPress() {
    IsRewardVideoWatched = true;
    // `CloseOffers` answers false if the other button has paid in the meantime, and then nothing
    // is credited here.
    if (CloseOffers()) GiveMultiplierReward();
}

void MultiplierHandlerUI::GiveMultiplierReward() {
    // The needle may have swung on between the press and the video.
    multiplierRewardText->text = std::to_string(amountAtPress_);
    // At once: the game gets no frame until the video is closed, and the player may quit before that.
    Credit(amountAtPress_);
}

void MultiplierHandlerUI::OnKeepSameRewardButtonPress() {
    if (CloseOffers()) StartRoutine(AddCurrencyWithDelay_CO(0, PlainReward()));
}

bool MultiplierHandlerUI::CloseOffers() {
    // `exchange` sets the flag and returns its old value, so the first call goes on and a later
    // one stops here, before it could schedule the unlock panel again.
    if (std::exchange(hasPaid_, true)) return false;
    multiplierButton->interactable = false;
    keepSameRewardButton->interactable = false;
    sliderHandleAnimator->speed = 0;
    coinVFX->SetActive(true);
    CallLater(kNextUnlockDelay, &MultiplierHandlerUI::ShowNextUnlockPanel);
    return true;
}

engine::Routine MultiplierHandlerUI::AddCurrencyWithDelay_CO(float delay, int value) {
    co_await engine::Wait{delay};
    Credit(value);
}

void MultiplierHandlerUI::ShowNextUnlockPanel() {
    // Both values are read when the delay has run out, not when the offers closed.
    _uiNextUnlockPanel->Show(DataHandler::Instance().GetPlayerData().levelsPlayed, IsRewardVideoWatched);
}

void MultiplierHandlerUI::ShowInterstitialAdWithDelay() {
    HybridAdManager::Instance().ShowInterstitial();
}

void MultiplierHandlerUI::ReloadGameScene() {
    kit::LoadNextRun();
}

void MultiplierNumberUI::OnStart() {
    _multiplierHandlerUI = Object().GetInParents<MultiplierHandlerUI>();
    _audioSource = Object().Require<engine::AudioSource>();
}

// The other collider is not examined, so contact with any of them counts. A zone still plays and
// punches after payment; the handler then ignores its value.
void MultiplierNumberUI::OnTriggerEnter(engine::Collider& /*other*/) {
    _audioSource->Play();
    engine::tween::PunchScale(Object(), kZonePunch, kZonePunchSeconds, 1, 1);
    _multiplierHandlerUI->UpdateMultiplierSliderValue(multiplierValue);
}
