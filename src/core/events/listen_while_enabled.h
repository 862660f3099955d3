#pragma once

#include <concepts>

#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace KestrumPlugin {

/// Adds those listeners of the component, in that order, each time it is enabled on an active object, and
/// removes them each time it is not. It takes the place of a pair of calls in `OnEnable` and `OnDisable`;
/// call it once, from `OnCreate`.
template <std::derived_from<engine::Component> Receiver, class... Methods>
void ListenWhileEnabled(Receiver* component, Methods... methods) {
    component->WhileLive([component, methods...](bool live) {
        if (live) {
            (EventManager::AddListener(component, methods), ...);
        } else {
            (EventManager::RemoveListener(component, methods), ...);
        }
    });
}

}  // namespace KestrumPlugin
