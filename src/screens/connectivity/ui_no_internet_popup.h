#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// Says that the device is offline, and offers to try again. Its object has a canvas group and an audio
/// source.
class UINoInternetPopup : public engine::Component {
public:
    engine::Ref<engine::Image> _wifiImage;
    engine::Ref<engine::Button> _tryAgainButton;
    engine::AudioClip _panelShowSound;
    /// Raised once the press has hidden the popup.
    engine::Signal<> OnTryAgainButtonPressedEvent;

    void Initialize();
    /// Only the flicker waits for the delay.
    void Show(float delay);
    void Hide();
    void Destroy() { _tryAgainButton->onClick.Clear(); }

    void OnTryAgainButtonPressed();
    void StartBlipAnimation(engine::CanvasGroup& canvasGroup, int blipLoopCounts, float animationTime,
                            float animationFadeTime, float delay);
    void PlayPanelShowSound() { _audioSource->PlayOneShot(_panelShowSound); }
    void PlayWifiIconAnimation();
    void StopWifiIconAnimation();

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::AudioSource> _audioSource;
};
