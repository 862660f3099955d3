/*
 * Turns contact with two kinds of trigger into a failed run or a halt. Other colliders are
 * filtered out by tag in one and by component in the other.
 */
#include "gameplay/track/fall_triggers.h"

#include "engine/audio/haptics.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/run_events.h"

void LevelFailTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer) return;
    // The feedback goes along as a callback, so `RunFailure` controls when it plays.
    if (RunFailure* failure = other.Object().Get<RunFailure>())
        failure->Fail("_Reason_Dropped", {this, &LevelFailTrigger::PlayFallFeedback});
}

// Between the fail and its reason.
void LevelFailTrigger::PlayFallFeedback() {
    engine::Haptics::Get().PlayConstant(1, 0, 1);
    if (cameraShakeFeedBack) cameraShakeFeedBack->Play();
    engine::Log("Player Falls Into Level Fail Trigger");
}

void DropdownTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Get<PlayerMovement>()) run::RaiseSpeed(0);
}
