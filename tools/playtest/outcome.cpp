/*
 * Keeps what the last event about a run's end or revival said, together with the scene it was
 * heard in.
 */
#include "playtest/outcome.h"

#include "engine/scene/world.h"

namespace playtest {

template <class Event, Outcome outcome>
void OutcomeWatcher::Note(const Event&) {
    outcome_ = outcome;
    // Once this scene is gone Current() answers None, with no event needed to clear the outcome.
    scene_ = engine::World::Get().Scene();
}

OutcomeWatcher::OutcomeWatcher() {
    using KestrumPlugin::EventManager;
    EventManager::AddListener(this, &OutcomeWatcher::Note<LevelCompleteEvent, Outcome::Won>);
    EventManager::AddListener(this, &OutcomeWatcher::Note<LevelFailedEvent, Outcome::Failed>);
    EventManager::AddListener(this, &OutcomeWatcher::Note<PlayerReviveEvent, Outcome::None>);
}

}  // namespace playtest
