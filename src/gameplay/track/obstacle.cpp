/*
 * Finds the parts that obstacles share and switches them together. `Init` must run before `Show`
 * or `Hide`, which use those parts unchecked.
 */
#include "gameplay/track/obstacle.h"

#include "engine/scene/scene_object.h"

void Obstacle::Init() {
    _renderer = Object().Require<engine::MeshRenderer>();
    _collider = Object().Require<engine::Collider>();
    _chunkAudioSource = Object().Require<engine::AudioSource>();
    isInit = true;
}

void Obstacle::Show() {
    SetStanding(true);
    _chunkAudioSource->Stop();
    if (vfxChunks) vfxChunks->Stop();
}

void Obstacle::SetStanding(bool standing) {
    _renderer->SetEnabled(standing);
    _collider->SetEnabled(standing);
}
