/*
 * Runs the progress screen as a chain of timed steps. Showing it works out the starting points
 * from the level number, chooses the skin and fades in, and then the number and the picture climb
 * by one level's share. When the count ends, the panel either goes on to the offer or lingers and
 * leaves through the loading view. Each step is started by the completion or delay of the one
 * before, so a step that starts nothing must leave a button to go on with.
 */
#include "skins/unlock/ui_next_unlock_panel.h"

#include "ads/hybrid_ad_manager.h"
#include "catalogue/skin_so.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_tweens.h"
#include "kit/next_run.h"
#include "kit/ui_effects.h"
#include "kit/view.h"
#include "skins/unlock/skin_on_offer.h"

using Self = UI_Next_Unlock_Panel;

namespace {

constexpr int kPointsPerLevel = 20;
constexpr int kPointsToUnlock = 100;
// Has to stay kPointsPerLevel / kPointsToUnlock, or the picture and the number would show
// different progress.
constexpr float kFillPerLevel = 0.2f;

constexpr float kFadeSeconds = 0.25f;
constexpr float kPauseSeconds = 0.25f;
constexpr float kCountSeconds = 0.5f;
constexpr engine::Wait kBetweenTicks{0.045f};
constexpr float kLingerSeconds = 2;
constexpr float kReloadDelay = 1;

}  // namespace

void UI_Next_Unlock_Panel::Show(int levelNo, bool isRewardedVideoWatched) {
    _audioSource = Object().Require<engine::AudioSource>();
    _isRewardedVideoWatched = isRewardedVideoWatched;
    _levelNo = levelNo;
    // Levels count from 1 and progress starts over every five: level 5 has 4 levels before it and
    // starts at 80 points, level 6 has 0 and starts at 0.
    const int levelsBefore = (levelNo - 1) % (kPointsToUnlock / kPointsPerLevel);
    _initialUnlockTextAmount = kPointsPerLevel * levelsBefore;
    _initialNextUnlockItemFillAmount = static_cast<float>(levelsBefore) * kFillPerLevel;

    _claimButton->onClick.Connect(this, &Self::OnClaimButtonPressed);
    _skipButton->onClick.Connect(this, &Self::OnSkipButtonPressed);
    _equipButton->onClick.Connect(this, &Self::OnEquipButtonPressed);
    _continueButton->onClick.Connect(this, &Self::OnContinueButtonPressed);
    _offeredSkin = SkinOnOffer(_skinsListToUnlock, levelNo);
    // Without a panel for the case that every skin is owned, the progress stays visible even when
    // there is nothing to offer.
    _skinsLockedUI->SetActive(_offeredSkin || !_everySkinOwnedUI);
    if (_everySkinOwnedUI) _everySkinOwnedUI->SetActive(!_offeredSkin);
    _skinsUnLockedUI->SetActive(false);
    _skinsClaimedUI->SetActive(false);

    // With nothing to offer, the level's listed skin still gives the images something to draw.
    const SkinSO& shown = _offeredSkin ? *_offeredSkin : ListedSkin(_skinsListToUnlock, levelNo);
    _unlock_Item_Image_Bg->sprite = _unlock_Item_Image->sprite = shown.SkinSprite;
    _nextUnlockText->text = std::to_string(_initialUnlockTextAmount);
    _unlock_Item_Image->fillAmount = _initialNextUnlockItemFillAmount;
    const auto countSoon = [this] { CallLater(kPauseSeconds, &Self::StartPerformingUnlockingActions); };
    // Counting waits for the fade to end and then for a short pause, so the climb isn't missed.
    kit::FadeIn(OwnGroup(), kFadeSeconds).OnComplete({this, countSoon});
}

void UI_Next_Unlock_Panel::Hide() {
    kit::FadeOutThenUnblock(OwnGroup(), kFadeSeconds);
    for (const auto& button : {_claimButton, _skipButton, _equipButton, _continueButton})
        button->onClick.Clear();
}

engine::CanvasGroup& UI_Next_Unlock_Panel::OwnGroup() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    return *_canvasGroup;
}

void UI_Next_Unlock_Panel::StartPerformingUnlockingActions() {
    const int points = _initialUnlockTextAmount + kPointsPerLevel;
    engine::Log("_initialUnlockTextAmount EndValue :{}", points);
    // The sound loop runs beside the count and stops at the flag that the count's completion sets.
    StartRoutine(StartWeaponUnlockCounterSound());
    engine::tween::Count(*_nextUnlockText, _initialUnlockTextAmount, points, kCountSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({this, [this, points] { PerformCounterFinishedActions(points); }});

    const float fill = _initialNextUnlockItemFillAmount + kFillPerLevel;
    engine::Log("_initialNextUnlockItemFillAmount EndValue :{}", fill);
    // The fill lasts as long as the count, so only the count needs to report its end.
    engine::tween::Fill(*_unlock_Item_Image, fill, kCountSeconds).SetEase(engine::Ease::Linear);
}

engine::Routine UI_Next_Unlock_Panel::StartWeaponUnlockCounterSound() {
    while (!_isCounterCompleted) {
        _audioSource->PlayOneShot(_skinUnlockCounterSoundClip);
        co_await kBetweenTicks;
    }
}

void UI_Next_Unlock_Panel::PerformCounterFinishedActions(int counterEndValue) {
    _isCounterCompleted = true;
    // 100 points are reached on levels 5, 10, 15 and so on. Without a skin to offer, even those
    // levels just linger and leave.
    if (counterEndValue >= kPointsToUnlock && _offeredSkin) {
        CallLater(kPauseSeconds, &Self::PerformWeaponUnlockedActionsAfterCountingFinished);
    } else {
        CallLater(kLingerSeconds, &Self::ShowAdAndLoadMenuScene);
    }
}

void UI_Next_Unlock_Panel::ShowAdAndLoadMenuScene() {
    if (!_isRewardedVideoWatched) KestrumPlugin::HybridAdManager::Instance().ShowInterstitial();
    // The loading view is up before the delay begins, so it covers the wait for the reload.
    loadingView->Show(0);
    CallLater(kReloadDelay, &Self::ReloadGameScene);
}

void UI_Next_Unlock_Panel::ReloadGameScene() {
    kit::LoadNextRun();
}
