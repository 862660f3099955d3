#pragma once

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/track/interactable.h"

/// What flags, boxes and glass walls share. The renderer, the collider and the sound of breaking are the
/// first of their kinds on the obstacle's own object.
class Obstacle : public IInteractable {
public:
    bool isInit = false;
    /// Played when it breaks. A glass wall has none.
    engine::Ref<engine::ParticleSystem> vfxChunks;

    virtual void Init();
    void Show();
    void Hide() { SetStanding(false); }
    void StopInteract() override {}

protected:
    void OnStart() override { Init(); }
    void SetStanding(bool standing);

    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::AudioSource> _chunkAudioSource;
};
