#include "screens/connectivity/ui_no_internet_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_tweens.h"
#include "kit/blip_animation.h"
#include "kit/ui_effects.h"

namespace {

constexpr int kFlickers = 8;
constexpr float kFlickerSeconds = 0.03f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.6f;

}  // namespace

void UINoInternetPopup::Initialize() {
    _canvasGroup = Object().Require<engine::CanvasGroup>();
    _audioSource = Object().Require<engine::AudioSource>();
    _tryAgainButton->onClick.Connect(this, &UINoInternetPopup::OnTryAgainButtonPressed);
}

void UINoInternetPopup::Show(float delay) {
    StartBlipAnimation(*_canvasGroup, kFlickers, kFlickerSeconds, 0, delay);
    PlayPanelShowSound();
    PlayWifiIconAnimation();
}

void UINoInternetPopup::Hide() {
    kit::FadeOut(*_canvasGroup, kFadeSeconds);
    StopWifiIconAnimation();
}

void UINoInternetPopup::OnTryAgainButtonPressed() {
    Hide();
    OnTryAgainButtonPressedEvent.Emit();
}

void UINoInternetPopup::StartBlipAnimation(engine::CanvasGroup& canvasGroup, int blipLoopCounts,
                                           float animationTime, float animationFadeTime, float delay) {
    kit::Flicker(canvasGroup, blipLoopCounts, animationTime, animationFadeTime, delay);
}

void UINoInternetPopup::PlayWifiIconAnimation() {
    _wifiImage->color.a = 1;
    engine::tween::Fade(*_wifiImage, 0, kBlinkSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void UINoInternetPopup::StopWifiIconAnimation() {
    engine::tween::Kill(*_wifiImage);
}
