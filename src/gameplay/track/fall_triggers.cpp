#include "gameplay/track/fall_triggers.h"

#include "core/events/listen_while_enabled.h"
#include "engine/audio/haptics.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/run_events.h"

using KestrumPlugin::EventManager;

void LevelFailTrigger::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &LevelFailTrigger::OnLevelFailed,
                                      &LevelFailTrigger::OnPlayerRevive);
}

void LevelFailTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer || _isLevelFailed) return;
    EventManager::RaiseEvent(Events::LevelFailedEvent);
    engine::Haptics::Get().PlayConstant(1, 0, 1);
    if (cameraShakeFeedBack) cameraShakeFeedBack->Play();
    engine::Log("Player Falls Into Level Fail Trigger");
    run::LogFailReason("_Reason_Dropped");
}

void DropdownTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Get<PlayerMovement>()) run::RaiseSpeed(0);
}
