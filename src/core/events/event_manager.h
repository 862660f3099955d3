#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <map>
#include <typeindex>
#include <typeinfo>

#include "engine/base/signal.h"

namespace KestrumPlugin {

/// The base of every event. It is polymorphic only so that a raise can tell an event's exact type.
struct GameEvent {
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    virtual ~GameEvent() = default;
};

/// The event bus. A listener hears the events of exactly its type, in the order the listeners were added, and
/// no longer once its receiver is gone. Main thread only.
class EventManager {
public:
    /// Adding a listener again changes nothing.
    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    static void AddListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        if (!Register(IdentityOf(receiver, method))) return;
        _events<Event>.Connect(receiver, method);
        _raisers.try_emplace(typeid(Event), &Emit<Event>);
    }

    /// Removing one that is not there changes nothing.
    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    static void RemoveListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        if (Unregister(IdentityOf(receiver, method))) _events<Event>.Disconnect(receiver, method);
    }

    /// Calls the listeners of the event's exact type, not those of a type it derives from, that there were
    /// when the raise began. Allocates nothing.
    template <std::derived_from<GameEvent> Event>
    static void RaiseEvent(const Event& gameEvent) {
        if (typeid(gameEvent) == typeid(Event)) return _events<Event>.Emit(gameEvent);
        RaiseAsExactType(gameEvent);
    }

private:
    using Identity = std::pair<const engine::Tracked*, std::array<std::uintptr_t, 2>>;

    template <class Method>
    static Identity IdentityOf(const engine::Tracked* receiver, Method method) {
        return {receiver, std::bit_cast<Identity::second_type>(method)};
    }
    template <class Event>
    static void Emit(const GameEvent& gameEvent) {
        _events<Event>.Emit(static_cast<const Event&>(gameEvent));
    }
    /// For an event raised as one of the types it derives from.
    static void RaiseAsExactType(const GameEvent& gameEvent);
    /// Each answers whether it changed anything.
    static bool Register(const Identity& listener);
    static bool Unregister(const Identity& listener);

    template <class Event>
    static inline engine::Signal<const Event&> _events;
    /// Every listener that is registered, with its receiver. Asking here first spares a repeated add or a
    /// stray removal the walk of the type's list, and the copy of it that a raise under way would force.
    static std::map<Identity, engine::Ref<const engine::Tracked>> _eventLookups;
    /// How to raise an event of each type that has ever had a listener, given it as a `GameEvent`.
    static std::map<std::type_index, void (*)(const GameEvent&)> _raisers;
};

}  // namespace KestrumPlugin
