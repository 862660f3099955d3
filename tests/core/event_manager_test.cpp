/*
 * Checks who hears an event and in what order, by letting each listener append its letter to a
 * shared string. The first tests call EventManager directly with plain listeners, covering
 * repeated adding, changes during a raise, dead receivers and the choice by exact type. The last
 * one uses a component whose listening follows its enabled and active state.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/events/events.h"
#include "core/events/listen_while_enabled.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

using KestrumPlugin::EventManager;

struct Hearer : engine::Tracked {
    std::string& heard;
    char name;
    // An optional action that runs inside the next call, used to change the listeners in the
    // middle of a raise.
    std::function<void()> then;

    Hearer(std::string& record, char letter) : heard(record), name(letter) {}
    template <class Event>
    void Hear(const Event& /*event*/) {
        heard += name;
        // The action is taken out before it runs, so it happens once and a second raise is
        // undisturbed.
        if (then) std::exchange(then, {})();
    }
    void Add() { EventManager::AddListener(this, &Hearer::Hear<GameStartEvent>); }
    void Remove() { EventManager::RemoveListener(this, &Hearer::Hear<GameStartEvent>); }
};

struct EventBus : testing::Test {
    std::string heard;
    // The listeners hold a reference to the string, so it has to be declared before them. They
    // also leave the bus by being destroyed: no test removes them all by hand.
    Hearer a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};

    std::string Raise() {
        heard.clear();
        EventManager::RaiseEvent(Events::GameStartEvent);
        return heard;
    }
};

TEST_F(EventBus, AListenerCountsOnceAndKeepsItsPlaceUntilItIsRemoved) {
    a.Add();
    b.Add();
    a.Add();
    EXPECT_EQ(Raise(), "ab");
    a.Remove();
    // c was never added, so removing it changes nothing.
    c.Remove();
    EXPECT_EQ(Raise(), "b");
    // Coming back after a removal means joining at the end, hence "ba".
    a.Add();
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(EventBus, ARaiseCallsTheListenersThatThereWereWhenItBegan) {
    a.Add();
    b.Add();
    // While a is being called, b leaves and c joins. The running raise still reaches b and not c;
    // the next one shows both changes.
    a.then = [this] {
        b.Remove();
        c.Add();
    };
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventBus, AReceiverThatIsGoneIsNotMistakenForTheNextAtItsAddress) {
    // The optional rebuilds its listener in the same storage, so every new one has the address of
    // the one before.
    std::optional<Hearer> slot;
    std::string stayers;
    for (Hearer* stayer : {&a, &b, &c}) {
        stayer->Add();
        stayers += stayer->name;
        // x is added and then destroyed by the next emplace, without being removed. y stands at
        // its address but has not been added, so it must stay silent until it is. The growing
        // number of stayers puts the stale entry at a different place each round.
        slot.emplace(heard, 'x').Add();
        slot.emplace(heard, 'y');
        EXPECT_EQ(Raise(), stayers);
        slot->Add();
        EXPECT_EQ(Raise(), stayers + 'y');
    }
}

TEST_F(EventBus, NeitherANamesakeNorTheBaseTypeHearsAnEvent) {
    // Two unrelated event types share this name, one inside the namespace and one outside it. The
    // raised object has the outer type, so only b hears it.
    EventManager::AddListener(&a, &Hearer::Hear<KestrumPlugin::RewardedVideoCompletedEvent>);
    EventManager::AddListener(&b, &Hearer::Hear<RewardedVideoCompletedEvent>);
    EventManager::AddListener(&c, &Hearer::Hear<KestrumPlugin::GameEvent>);
    EventManager::RaiseEvent(Events::RewardedVideoCompletedEvent);
    EXPECT_EQ(heard, "b");

    // Also when it is raised as its base: the exact type picks the listeners.
    heard.clear();
    const KestrumPlugin::GameEvent& asBase = Events::RewardedVideoCompletedEvent;
    EventManager::RaiseEvent(asBase);
    EXPECT_EQ(heard, "b");
    // The string was not cleared, so c's letter joins the b from the raise before.
    EventManager::RaiseEvent(KestrumPlugin::GameEvent{});
    EXPECT_EQ(heard, "bc");
}

/// Hears two events while it is enabled on an active object.
struct Switched : engine::Component {
    std::string heard;

    void OnCreate() override {
        // Asked once at creation; enabling and disabling later needs no further call.
        KestrumPlugin::ListenWhileEnabled(this, &Switched::Hear<GameStartEvent>,
                                          &Switched::Hear<LevelFailedEvent>);
    }
    template <class Event>
    void Hear(const Event& /*event*/) {
        if constexpr (std::is_same_v<Event, GameStartEvent>) heard += 's';
        if constexpr (std::is_same_v<Event, LevelFailedEvent>) heard += 'f';
        // Not among the events asked for above, so this letter appears only once the test asks for
        // it.
        if constexpr (std::is_same_v<Event, TapToPlayEvent>) heard += 't';
    }
    std::string Raise() {
        heard.clear();
        EventManager::RaiseEvent(Events::GameStartEvent);
        EventManager::RaiseEvent(Events::LevelFailedEvent);
        EventManager::RaiseEvent(Events::TapToPlayEvent);
        return heard;
    }
};

struct Listening : support::EngineTest {};

TEST_F(Listening, AComponentHearsWhileItIsEnabledOnAnActiveObject) {
    Switched& hearer = Scene().AddChild("Hearer").Add<Switched>();
    // Listening needs both the component enabled and the object active. The fifth and sixth steps
    // cross over: it is disabled while inactive, then activated while still disabled, and hears
    // nothing until the last step.
    const std::function<void()> steps[] = {
        [] {},
        [&] { hearer.SetEnabled(false); },
        [&] { hearer.SetEnabled(true); },
        [&] { hearer.Object().SetActive(false); },
        [&] { hearer.SetEnabled(false); },
        [&] { hearer.Object().SetActive(true); },
        [&] { hearer.SetEnabled(true); },
    };
    std::string heard;
    for (const auto& step : steps) {
        step();
        heard += hearer.Raise() + ' ';
    }
    EXPECT_EQ(heard, "sf  sf    sf ");

    // Asked while it is live, it listens at once; one that already listens is not doubled.
    KestrumPlugin::ListenWhileEnabled(&hearer, &Switched::Hear<GameStartEvent>,
                                      &Switched::Hear<TapToPlayEvent>);
    // The start event has now been asked for twice but adds one "s".
    EXPECT_EQ(hearer.Raise(), "sft");
    hearer.SetEnabled(false);
    EXPECT_EQ(hearer.Raise(), "");
}

}  // namespace
