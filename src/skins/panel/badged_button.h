#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "skins/panel/bob.h"

/// A button with a bobbing badge that counts what is new behind it. The count is never stored.
class BadgedButton : public engine::Component {
public:
    engine::Ref<engine::Label> _labelText;
    engine::Ref<engine::SceneObject> _labelGO;

    /// Takes the badge's present position as its rest position.
    void InitializeLabel() { bob_.Bind(*_labelGO); }
    /// Adds to the count.
    virtual void UpdateLabel(int count);
    /// Shows the badge for a positive count, and hides it otherwise.
    void CheckAndUpdateLabelShowStatus();
    void ShowLabel();
    void HideLabel();
    void Destroy();

protected:
    /// Takes the button on the own object, and the badge's rest position.
    void InitializeButton(engine::Callback<> onClick);
    virtual void StartBob() = 0;

    Bob bob_;

private:
    void SetLabelActive(bool active);

    engine::Ref<engine::Button> _button;
    int _notificationCount = 0;
};
