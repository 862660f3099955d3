#pragma once

#include "skins/panel/badged_button.h"

/// The start screen's skins button. The skins panel feeds its badge.
class UISkinPanelButton : public BadgedButton {
public:
    engine::Signal<> OnSkillsPanelButtonPressed;

    /// Both the start screen and the skins panel call this; a click still counts once.
    void Initialize() { InitializeButton({this, &UISkinPanelButton::OnButtonPressed}); }

private:
    void OnButtonPressed() { OnSkillsPanelButtonPressed.Emit(); }
    void StartBob() override;
};
