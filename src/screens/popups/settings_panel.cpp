/*
 * Shows the saved sound and haptics switches, and applies each change at once to the engine and to
 * the settings object obtained from `DataHandler`. `Init` sets the toggles and then attaches the
 * handlers, which write through `_gameSettings`. `OnClosePress` has `DataHandler` update the
 * stored settings and announces the close.
 */
#include "screens/popups/settings_panel.h"

#include "core/data/data_handler.h"
#include "core/events/events.h"
#include "engine/audio/haptics.h"
#include "kit/ui_effects.h"

namespace {

using KestrumStudio::Plugin::DataHandler;

constexpr float kBuzzAmplitude = 0.5f;
constexpr float kBuzzSeconds = 0.5f;

}  // namespace

void SettingsPanel::Init() {
    // Keeps the address and not a copy, so the handlers edit the very object that
    // `GetGameSettings` hands out.
    _gameSettings = &DataHandler::Instance().GetGameSettings();
    // Before the handlers are attached, so that showing the saved values makes no noise.
    hapticsToggle->SetOn(_gameSettings->hapticsOn);
    soundsToggle->SetOn(_gameSettings->musicOn);
    _view = Object().Require<View>();
    _view->onShow.Connect(this, &SettingsPanel::OnViewShow);
    closeButton->onClick.Connect(this, &SettingsPanel::OnClosePress);
    soundsToggle->onValueChanged.Connect(this, &SettingsPanel::OnSoundToggleValueChanged);
    hapticsToggle->onValueChanged.Connect(this, &SettingsPanel::OnHapticsToggleValueChanged);
    isInit = true;
}

void SettingsPanel::OnViewShow() {
    kit::Wobble(*dlgBg);
    dlgOpenAudioSource->Play();
}

void SettingsPanel::OnSoundToggleValueChanged(bool value) {
    engine::Audio::Get().SetMuted(!value);
    // Comes after the mute is lifted, or the click would be lost; switching off plays none.
    if (value) buttonAudioSource->Play();
    kit::Wobble(soundsToggle->Object());
    _gameSettings->musicOn = value;
}

void SettingsPanel::OnHapticsToggleValueChanged(bool value) {
    buttonAudioSource->Play();
    kit::Wobble(hapticsToggle->Object());
    _gameSettings->hapticsOn = value;
    // Set before the sample buzz below, so that the buzz already falls under the new setting.
    engine::Haptics::Get().enabled = value;
    if (value) engine::Haptics::Get().PlayConstant(kBuzzAmplitude, 0, kBuzzSeconds);
}

void SettingsPanel::OnClosePress() {
    buttonAudioSource->Play();
    kit::Wobble(closeButton->Object());
    _view->Hide(0);
    // Comes before the event, so its listeners run after the update call.
    DataHandler::Instance().UpdateSettingsData();
    KestrumPlugin::EventManager::RaiseEvent(Events::OnSettingsPanelHideEvent);
}
