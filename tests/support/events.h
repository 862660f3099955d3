#pragma once

#include "core/events/event_manager.h"

namespace support {

/// Raises a new event of that type on the bus.
template <class Event>
void Raise(const Event& event = {}) {
    KestrumPlugin::EventManager::RaiseEvent(event);
}
/// The same, carrying that value.
template <class Event>
void Raise(decltype(Event::Value) value) {
    Event event;
    event.Value = value;
    Raise(event);
}

}  // namespace support
