#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes the presses on its object's rectangle, and on blocking elements below it. Scripts know it by its
/// object's name.
class Control : public Component {
public:
    bool interactable = true;
    Signal<> onPress;
    /// Follows every `onPress`, wherever the pointer is let go.
    Signal<> onRelease;

    /// Pressed and released over the control.
    virtual void Click() {}

    bool IsPressed() const { return pressed_; }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    friend class Ui;

    void SetPressed(bool pressed);

    bool pressed_ = false;
};

/// Drawn sunk while it is pressed, and grey while it is not interactable.
class Button : public Control {
public:
    Signal<> onClick;
    /// Turn it off for a button that has a look of its own for that state.
    bool greysOut = true;

    void Click() override { onClick.Emit(); }
};

class Toggle : public Control {
public:
    Signal<bool> onValueChanged;
    /// Shown while the toggle is on, and while it is off.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

    /// Emits `onValueChanged` when the value changes.
    void SetOn(bool on);
    void Click() override { SetOn(!isOn_); }

protected:
    void OnCreate() override { ShowLook(); }

private:
    void ShowLook() const;

    bool isOn_ = false;
};

}  // namespace engine
