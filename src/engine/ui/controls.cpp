/*
 * Keeps pressed and on states, and emits only when one changes.
 */
#include "engine/ui/controls.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {

void Control::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) (pressed ? onPress : onRelease).Emit();
}

void Toggle::SetOn(bool on) {
    const bool changed = std::exchange(isOn_, on) != on;
    // The looks switch before the signal, so that listeners find them matching the new value.
    ShowLook();
    if (changed) onValueChanged.Emit(on);
}

void Toggle::ShowLook() const {
    if (onLook) onLook->SetActive(isOn_);
    if (offLook) offLook->SetActive(!isOn_);
}

}  // namespace engine
