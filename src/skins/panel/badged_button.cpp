#include "skins/panel/badged_button.h"

void BadgedButton::InitializeButton(engine::Callback<> onClick) {
    _button = Object().Require<engine::Button>();
    _button->onClick.Connect(std::move(onClick));
    InitializeLabel();
}

void BadgedButton::Destroy() {
    if (_button) _button->onClick.Clear();
}

void BadgedButton::UpdateLabel(int count) {
    _notificationCount += count;
    _labelText->text = std::to_string(_notificationCount);
}

void BadgedButton::CheckAndUpdateLabelShowStatus() {
    if (_notificationCount > 0) {
        ShowLabel();
    } else {
        HideLabel();
    }
}

void BadgedButton::ShowLabel() {
    SetLabelActive(true);
    StartBob();
}

void BadgedButton::HideLabel() {
    SetLabelActive(false);
    bob_.Stop();
}

void BadgedButton::SetLabelActive(bool active) {
    _labelText->Object().SetActive(active);
    _labelGO->SetActive(active);
}
