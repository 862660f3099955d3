/*
 * Swaps the whole block for its breakable number on a break, and back on a revive. A flag makes
 * the reset do nothing for a block that never broke.
 */
#include "gameplay/track/red_block.h"

#include "engine/scene/scene_object.h"
#include "gameplay/breakables/breakable_number.h"

using KestrumPlugin::EventManager;

void RedBlock::OnStart() {
    EventManager::AddListener(this, &RedBlock::OnPlayerReviveEventReceived);
    _breakableNumber->Object().SetActive(false);
}

void RedBlock::OnDestroy() {
    // Not done on disabling: a block that switched off its own object must stay registered for the
    // revive that restores it.
    EventManager::RemoveListener(this, &RedBlock::OnPlayerReviveEventReceived);
}

void RedBlock::BreakMesh() {
    _isMeshBreaked = true;
    block->SetActive(false);
    _breakableNumber->Object().SetActive(true);
    _breakableNumber->BreakMesh();
    _audioSource->Play();
}

void RedBlock::Reset() {
    if (!_isMeshBreaked) return;
    block->SetActive(true);
    engine::SceneObject& broken = _breakableNumber->Object();
    broken.Require<BreakableNumber>().MeshBreaker()->Reset();
    broken.SetActive(false);
    _isMeshBreaked = false;
}
