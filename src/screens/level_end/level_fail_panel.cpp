#include "screens/level_end/level_fail_panel.h"

#include "ads/hybrid_ad_manager.h"
#include "engine/base/format.h"
#include "kit/ad_not_available_panel.h"
#include "kit/next_run.h"
#include "kit/rewarded_offer.h"

namespace {

using KestrumPlugin::EventManager;

constexpr float kShowDelay = 0.5f;
constexpr float kCountDownSteps = 10;
constexpr float kNoThanksDelay = 5;
constexpr float kReloadDelay = 7;

}  // namespace

void LevelFailPanel::OnStart() {
    _view = Object().Require<View>();
    _view->onShow.Connect(this, &LevelFailPanel::OnViewShow);
    _view->onHide.Connect(this, &LevelFailPanel::OnViewHide);
    _doAnims = Object().GetAllInChildren<engine::TweenAnimation>();
    _allVfx = Object().GetAllInChildren<engine::ParticleImage>();
    _audioSource = Object().Require<engine::AudioSource>();
    skipButton->onClick.Connect(this, &LevelFailPanel::OnSkipButtonPressed);
    noThanksButton->onClick.Connect(this, &LevelFailPanel::OnNoThanksPressed);
    EventManager::AddListener(this, &LevelFailPanel::OnLevelFailed);
}

void LevelFailPanel::OnLevelFailed(const LevelFailedEvent& /*event*/) {
    _view->Show(kShowDelay);
    noThanksButton->Object().SetActive(false);
    SetOfferOpen(true);
    _countDownTimerStartValue = kCountDownSteps;
    ShowCountDown();  // The panel appears before the first step, and must not show the last fail's count.
    countDown_.Stop();
    countDown_ = StartRoutine(StartCountDownTimer());
}

void LevelFailPanel::OnViewShow() {
    _audioSource->Play();
    for (engine::TweenAnimation* animation : _doAnims) animation->Restart();
    for (engine::ParticleImage* effect : _allVfx) effect->Play();
    noThanksWait_ = StartRoutine(WaitToShowNoThanks());
}

void LevelFailPanel::OnViewHide() {
    for (engine::TweenAnimation* animation : _doAnims) animation->Pause();
    for (engine::ParticleImage* effect : _allVfx) effect->Stop();
    noThanksWait_.Stop();  // Or it would cut the next fail's wait short.
}

engine::Routine LevelFailPanel::StartCountDownTimer() {
    co_await engine::Wait{1};
    while (_countDownTimerStartValue > 0) {
        ShowCountDown();
        --_countDownTimerStartValue;
        _audioSource->PlayOneShot(_countDownTimerClip);
        co_await engine::Wait{1};
    }
    SetOfferOpen(false);
    skipButtonAnimation->Kill();
    skipButton->Object().SetLocalScale(engine::Vec3{1});
    _audioSource->PlayOneShot(_countDownTimerEndClip);
}

void LevelFailPanel::ShowCountDown() {
    _countDownFillImage->fillAmount = _countDownTimerStartValue / kCountDownSteps;
    _countDownText->text = engine::Format("{}", _countDownTimerStartValue);
}

void LevelFailPanel::SetOfferOpen(bool open) {
    _countDownTimerPanel->Object().SetActive(open);
    _looserPanel->Object().SetActive(!open);
    skipButton->interactable = open;
}

engine::Routine LevelFailPanel::WaitToShowNoThanks() {
    co_await engine::Wait{kNoThanksDelay};
    ShowNoTanksView();
}

void LevelFailPanel::ShowNoTanksView() {
    noThanksButton->Object().SetActive(true);
}

void LevelFailPanel::OnSkipButtonPressed() {
    kit::OfferVideo(*_adNotAvailablePanel, {this, &LevelFailPanel::SkipThisLevelAfterWatchingView},
                    "On_Player_Revive_Button");
}

void LevelFailPanel::SkipThisLevelAfterWatchingView() {
    noThanksButton->Object().SetActive(false);
    _view->Hide(0);
    countDown_.Stop();
    EventManager::RaiseEvent(Events::PlayerReviveEvent);
}

void LevelFailPanel::OnNoThanksPressed() {
    countDown_.Stop();
    KestrumPlugin::HybridAdManager::Instance().ShowInterstitial();
    loadingView->Show(0);
    CallLater(kReloadDelay, &LevelFailPanel::LoadGameScene);
}

void LevelFailPanel::LoadGameScene() {
    loadingView->Hide(0);
    kit::LoadNextRun();
}
