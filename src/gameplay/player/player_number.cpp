/*
 * Switches a digit model between shown, hidden and broken, and forwards its trigger contacts. Init
 * must run first, since Show, Hide and BreakMesh use the renderer and collider it fetches.
 * Breaking hides the digit and keeps a reference to its shards, through which HideBreakMesh puts
 * them away.
 */
#include "gameplay/player/player_number.h"

#include "gameplay/player/number_behaviour.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/track/enemy_number.h"
#include "gameplay/track/jump_point.h"
#include "gameplay/track/minus_number_saw.h"

void PlayerNumber::Init() {
    _renderer = Object().Require<engine::MeshRenderer>();
    _collider = Object().Require<engine::Collider>();
    isInit = true;
}

void PlayerNumber::Show() {
    _renderer->SetEnabled(true);
    _collider->SetEnabled(true);
    isHidden = false;
}

void PlayerNumber::Hide() {
    _renderer->SetEnabled(false);
    _collider->SetEnabled(false);
    _collider->SetTrigger(true);
    isHidden = true;
}

void PlayerNumber::BreakMesh() {
    Hide();
    brokenNumber = BreakableObjectPooler::Instance().SpawnFromPool("Blue", Object().Position(),
                                                                   engine::kNoRotation, &Object());
    // Without a "Blue" pool the digit just vanishes, with no shards.
    if (!brokenNumber) return;
    // Shard models go round between digits, so the skin is put on again at each break.
    for (auto* shard : brokenNumber->Object().GetAllInChildren<engine::MeshRenderer>())
        shard->material = _renderer->material;
    brokenNumber->BreakMesh();
}

void PlayerNumber::HideBreakMesh() {
    if (brokenNumber) brokenNumber->Hide();
}

void CheckTriggerPlayerNumber::Init(NumberBehaviour* numberBehaviour) {
    _numberBehaviour = numberBehaviour;
    isInit = true;
}

void CheckTriggerPlayerNumber::OnTriggerEnter(engine::Collider& other) {
    if (auto* number = other.Object().Get<EnemyNumber>()) {
        _numberBehaviour->OnNumberTrigger(*number);
    } else if (auto* saw = other.Object().Get<MinusNumberSaw>()) {
        if (saw->breakNumberOnTrigger) _numberBehaviour->OnObstacleTrigger("Minus_Number_Saw");
    } else if (auto* pad = other.Object().Get<JumpPoint>()) {
        // The event object is shared, so the pad has to be in it before listeners are called.
        Events::OnJumpPointEvent.JumpPoint = pad;
        KestrumPlugin::EventManager::RaiseEvent(Events::OnJumpPointEvent);
    }
}
