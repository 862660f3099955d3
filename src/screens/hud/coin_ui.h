#pragma once

#include "core/data/game_data.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

/// Shows the cash, and counts through the changes that ask for it. Any other change leaves the label as it is
/// until `PlayCurrencyUpdatedAnimation`. Its object has an audio source.
class CoinUI : public engine::Component {
public:
    engine::Ref<engine::Label> currencyText;
    engine::AudioClip _audioClip;
    engine::Ref<engine::Image> _currencyImage;

    void OnCurrencyValueUpdate(const KestrumStudio::Plugin::Currency& currency, int oldValue,
                               bool updateCurrencyOnEventReceived);
    /// Shows the balance, and swells the label unless it is swelling already.
    void PlayCurrencyUpdatedAnimation();
    /// Swells the icon with a sound, unless it is swelling already.
    void PlayCurrencyAddedAnimation();
    void PlaySound();

protected:
    void OnStart() override;

private:
    void ShowBalance();

    engine::Ref<engine::AudioSource> _audioSource;
    bool _isCurrencyTextAnimationCompleted = true;
    bool _isCurrencyAddedAnimationPlaying = false;
};
