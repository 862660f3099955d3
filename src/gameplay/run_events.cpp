#include "gameplay/run_events.h"

#include "core/data/data_handler.h"
#include "core/events/events.h"
#include "core/firebase_setup.h"
#include "engine/base/format.h"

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

void LogFailReason(std::string_view reason) {
    const std::int64_t played = KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().levelsPlayed;
    KestrumPlugin::FirebaseSetup::Instance().LogEvent("Level_Fail_Reason", "Level_Fail_Reason_Key",
                                                      engine::Format("Level_{}{}", played + 1, reason));
}

}  // namespace run
