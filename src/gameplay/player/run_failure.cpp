/*
 * Latches the first failure of a life, announces it and then logs its reason; a revive lowers the
 * latch.
 */
#include "gameplay/player/run_failure.h"

#include <utility>

#include "core/data/data_handler.h"
#include "core/events/listen_while_enabled.h"
#include "core/firebase_setup.h"
#include "engine/base/format.h"

using KestrumPlugin::EventManager;

namespace {

// The count is the saved one, not that of a level being replayed.
void LogFailReason(std::string_view reason) {
    // With 4 levels saved and the reason "_Reason_Fall", the logged value is
    // "Level_5_Reason_Fall".
    const std::int64_t played = KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().levelsPlayed;
    KestrumPlugin::FirebaseSetup::Instance().LogEvent("Level_Fail_Reason", "Level_Fail_Reason_Key",
                                                      engine::Format("Level_{}{}", played + 1, reason));
}

}  // namespace

void RunFailure::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &RunFailure::OnPlayerRevive);
}

bool RunFailure::Fail(std::string_view reason, const engine::Callback<>& alongside) {
    // The flag goes up before the event, so a listener that calls Fail again gets false and no
    // second event.
    if (std::exchange(_isLevelFailed, true)) return false;
    EventManager::RaiseEvent(Events::LevelFailedEvent);
    alongside();
    LogFailReason(reason);
    return true;
}
