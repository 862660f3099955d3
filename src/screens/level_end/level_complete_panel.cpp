#include "screens/level_end/level_complete_panel.h"

#include <algorithm>
#include <cmath>

#include "ads/hybrid_ad_manager.h"
#include "core/data/data_handler.h"
#include "core/events/listen_while_enabled.h"
#include "core/runtime_data.h"
#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/player/number_behaviour.h"
#include "kit/next_run.h"

namespace {

using engine::Saturate;
using namespace KestrumStudio::Plugin;

constexpr float kCountSeconds = 2;
constexpr float kLoadingViewDelay = 1;
constexpr float kReloadDelay = 7;

}  // namespace

void LevelCompletePanel::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &LevelCompletePanel::OnLevelComplete);
}

void LevelCompletePanel::OnStart() {
    _view = Object().Require<View>();
    _view->onShow.Connect(this, &LevelCompletePanel::OnViewShow);
    _view->onHide.Connect(this, &LevelCompletePanel::OnViewHide);
    _audioSource = Object().Require<engine::AudioSource>();
}

void LevelCompletePanel::OnLevelComplete(const LevelCompleteEvent& /*event*/) {
    _view->Show(0);
}

void LevelCompletePanel::OnViewShow() {
    RuntimeData& runtime = RuntimeData::Instance();
    const auto number = static_cast<float>(NumberBehaviour::CurrentNumber);
    confettiVFX->SetActive(true);
    engine::tween::Count(*currentNumberText, 0, Saturate<int>(number), kCountSeconds);
    engine::tween::ScrambleText(*multiplierText, engine::Format("{}x", runtime.currentMultiplier),
                                kCountSeconds);
    _totalCoin = std::max(Saturate<int>(std::ceil(number * runtime.currentMultiplier)), 0);
    engine::tween::Count(*totalText, 0, _totalCoin, kCountSeconds)
        .OnComplete({this, &LevelCompletePanel::SaveToDb});
    runtime.currentRewardOnLevelComplete = _totalCoin;
    _audioSource->Play();
}

void LevelCompletePanel::OnViewHide() {
    confettiVFX->SetActive(false);
    coinVFX->SetActive(false);
}

void LevelCompletePanel::SaveToDb() {
    int& levelsPlayed = DataHandler::Instance().GetPlayerData().levelsPlayed;
    levelsPlayed = Saturate<int>(std::int64_t{levelsPlayed} + 1);
    DataHandler::Instance().SavePlayerData();
    multiplierHandlerUIView->Show(0);
}

void LevelCompletePanel::AddCurrency() {
    DataHandler::Instance().AddCurrency({CurrencyType::Cash, _totalCoin}, true);
    loadingView->Show(kLoadingViewDelay);
    CallLater(kReloadDelay, &LevelCompletePanel::LoadGameScene);
}

void LevelCompletePanel::LoadGameScene() {
    loadingView->Hide(kLoadingViewDelay);
    kit::LoadNextRun();
}

void LevelCompletePanel::ShowInterstitial() {
    KestrumPlugin::HybridAdManager::Instance().ShowInterstitial();
}
