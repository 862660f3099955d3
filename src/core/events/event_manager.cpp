#include "core/events/event_manager.h"

namespace KestrumPlugin {

decltype(EventManager::_eventLookups) EventManager::_eventLookups;
decltype(EventManager::_raisers) EventManager::_raisers;

void EventManager::RaiseAsExactType(const GameEvent& gameEvent) {
    const auto raiser = _raisers.find(typeid(gameEvent));
    if (raiser != _raisers.end()) raiser->second(gameEvent);
}

bool EventManager::Register(const Identity& listener) {
    // Receivers that went without removing their listeners are swept out whenever the table has doubled.
    if (std::has_single_bit(_eventLookups.size())) {
        std::erase_if(_eventLookups, [](const auto& entry) { return !entry.second; });
    }
    auto& receiver = _eventLookups[listener];
    // An empty one is new, or was left by an earlier receiver at the same address.
    if (receiver) return false;
    receiver = listener.first;
    return true;
}

bool EventManager::Unregister(const Identity& listener) {
    return _eventLookups.erase(listener) > 0;
}

}  // namespace KestrumPlugin
