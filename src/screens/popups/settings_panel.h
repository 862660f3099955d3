#pragma once

#include "core/data/game_data.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "kit/view.h"

/// The switches for sound and haptics. They act at once, and are stored when the dialog closes.
class SettingsPanel : public engine::Component {
public:
    bool isInit = false;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Toggle> soundsToggle;
    engine::Ref<engine::Toggle> hapticsToggle;
    engine::Ref<engine::SceneObject> dlgBg;
    engine::Ref<engine::AudioSource> dlgOpenAudioSource;
    engine::Ref<engine::AudioSource> buttonAudioSource;

    void Init();
    void OnViewShow();
    void OnSoundToggleValueChanged(bool value);
    void OnHapticsToggleValueChanged(bool value);
    /// Raises `OnSettingsPanelHideEvent`, on which a paused run goes on.
    void OnClosePress();

protected:
    void OnStart() override { Init(); }

private:
    engine::Ref<View> _view;
    KestrumStudio::Plugin::GameSettings* _gameSettings = nullptr;
};
