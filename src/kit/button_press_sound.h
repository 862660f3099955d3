#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"

/// Plays a sound on its object's audio source: when asked, and at each click if the object is a button.
class ButtonPressSound : public engine::Component {
public:
    engine::AudioClip _audioClip;

    void PlayButtonPressSound();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::AudioSource> _audioSource;
};
