/*
 * Ties a button's click to a one-shot sound. The audio source is required but the button is
 * optional, hence the checks on it.
 */
#include "kit/button_press_sound.h"

#include "engine/scene/scene_object.h"

void ButtonPressSound::PlayButtonPressSound() {
    _audioSource->PlayOneShot(_audioClip);
}

void ButtonPressSound::OnCreate() {
    _button = Object().Get<engine::Button>();
    _audioSource = Object().Require<engine::AudioSource>();
    if (_button) _button->onClick.Connect(this, &ButtonPressSound::PlayButtonPressSound);
}

void ButtonPressSound::OnDestroy() {
    if (_button) _button->onClick.Clear();
}
