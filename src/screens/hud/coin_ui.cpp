#include "screens/hud/coin_ui.h"

#include "core/data/data_handler.h"
#include "engine/tween/pose_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "kit/ui_effects.h"

namespace {

using namespace KestrumStudio::Plugin;

constexpr float kCountSeconds = 0.75f;
constexpr float kSwell = 1.5f;
constexpr float kTextSwellSeconds = 0.1f;
constexpr float kIconSwellSeconds = 0.05f;

}  // namespace

void CoinUI::OnStart() {
    DataHandler::OnCurrencyValueUpdate.Connect(this, &CoinUI::OnCurrencyValueUpdate);
    ShowBalance();
    _audioSource = Object().Require<engine::AudioSource>();
}

void CoinUI::OnCurrencyValueUpdate(const Currency& currency, int oldValue,
                                   bool updateCurrencyOnEventReceived) {
    if (!updateCurrencyOnEventReceived) return;
    _audioSource->Play();
    engine::tween::Count(*currencyText, oldValue, currency.value, kCountSeconds);
}

void CoinUI::PlayCurrencyUpdatedAnimation() {
    ShowBalance();
    if (!std::exchange(_isCurrencyTextAnimationCompleted, false)) return;
    currencyText->Object().SetLocalScale(engine::Vec3{1});
    engine::tween::Scale(currencyText->Object(), {kSwell, kSwell, 0}, kTextSwellSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutFlash)
        .OnComplete({this, [this] { _isCurrencyTextAnimationCompleted = true; }});
}

void CoinUI::PlayCurrencyAddedAnimation() {
    if (std::exchange(_isCurrencyAddedAnimationPlaying, true)) return;
    kit::Bounce(_currencyImage->Object(), kSwell, kIconSwellSeconds)
        .OnStart({this, &CoinUI::PlaySound})
        .OnComplete({this, [this] { _isCurrencyAddedAnimationPlaying = false; }});
}

void CoinUI::PlaySound() {
    _audioSource->PlayOneShot(_audioClip);
}

void CoinUI::ShowBalance() {
    currencyText->text = std::to_string(DataHandler::Instance().GetCurrencyValue(CurrencyType::Cash));
}
