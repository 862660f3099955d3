/*
 * Each function writes its amount into a shared event object before raising it, so the object
 * keeps the last amount until the next call.
 */
#include "gameplay/run_events.h"

#include "core/events/events.h"

namespace run {

void RaiseSpeed(float unitsPerSecond) {
    Events::PlayerSpeedModifyEvent.Value = unitsPerSecond;
    KestrumPlugin::EventManager::RaiseEvent(Events::PlayerSpeedModifyEvent);
}

void RaisePlus(int amount) {
    Events::PlusNumberEvent.Value = amount;
    KestrumPlugin::EventManager::RaiseEvent(Events::PlusNumberEvent);
}

void RaiseMinus(int amount) {
    Events::MinusNumberEvent.Value = amount;
    KestrumPlugin::EventManager::RaiseEvent(Events::MinusNumberEvent);
}

}  // namespace run
