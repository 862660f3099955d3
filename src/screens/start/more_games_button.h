/*
 * Opens the address in `_gameLink` when its button is pressed, with the handler attached on start
 * and cleared on destruction.
 */
#pragma once

#include <string>

#include "engine/platform/device.h"
#include "engine/ui/controls.h"

/// Opens a link to more games, and reports nothing.
class MoreGamesButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    std::string _gameLink;

    void OnButtonPressed() { engine::Device::Get().OpenUrl(_gameLink); }

protected:
    void OnStart() override { _button->onClick.Connect(this, &MoreGamesButton::OnButtonPressed); }
    // Removes every handler on the button, not only the one attached above.
    void OnDestroy() override { _button->onClick.Clear(); }
};
