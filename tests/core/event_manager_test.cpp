#include <gmock/gmock.h>

#include <optional>

#include "core/events/events.h"

namespace {

using KestrumPlugin::EventManager;

struct Hearer : engine::Tracked {
    std::string& heard;
    char name;
    std::function<void()> then;

    Hearer(std::string& record, char letter) : heard(record), name(letter) {}
    template <class Event>
    void Hear(const Event& /*event*/) {
        heard += name;
        if (then) std::exchange(then, {})();
    }
    void Add() { EventManager::AddListener(this, &Hearer::Hear<GameStartEvent>); }
    void Remove() { EventManager::RemoveListener(this, &Hearer::Hear<GameStartEvent>); }
};

struct EventBus : testing::Test {
    std::string heard;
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
    c.Remove();
    EXPECT_EQ(Raise(), "b");
    a.Add();
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(EventBus, ARaiseCallsTheListenersThatThereWereWhenItBegan) {
    a.Add();
    b.Add();
    a.then = [this] {
        b.Remove();
        c.Add();
    };
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventBus, AReceiverThatIsGoneIsNotMistakenForTheNextAtItsAddress) {
    std::optional<Hearer> slot;
    std::string stayers;
    for (Hearer* stayer : {&a, &b, &c}) {
        stayer->Add();
        stayers += stayer->name;
        slot.emplace(heard, 'x').Add();
        slot.emplace(heard, 'y');
        EXPECT_EQ(Raise(), stayers);
        slot->Add();
        EXPECT_EQ(Raise(), stayers + 'y');
    }
}

TEST_F(EventBus, NeitherANamesakeNorTheBaseTypeHearsAnEvent) {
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
    EventManager::RaiseEvent(KestrumPlugin::GameEvent{});
    EXPECT_EQ(heard, "bc");
}

}  // namespace
