#pragma once

#include <concepts>

#include "engine/base/signal.h"

namespace KestrumPlugin {

struct GameEvent {};

/// The event bus. A listener hears the events of exactly its type, in the order the listeners were added, and
/// no longer once its receiver is gone. Main thread only.
class EventManager {
public:
    /// Adding a listener again changes nothing.
    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    static void AddListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        _events<Event>.Connect(receiver, method);
    }

    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    static void RemoveListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        _events<Event>.Disconnect(receiver, method);
    }

    /// Calls the listeners that there were when the raise began. Allocates nothing.
    template <std::derived_from<GameEvent> Event>
    static void RaiseEvent(const Event& gameEvent) {
        _events<Event>.Emit(gameEvent);
    }

private:
    template <class Event>
    static inline engine::Signal<const Event&> _events;
};

}  // namespace KestrumPlugin
