/*
 * Weighs the runner's number against the wall's value, then either shatters the wall and sets a
 * new speed or reports a hit.
 */
#include "gameplay/track/glass_wall_obstacle.h"

#include "gameplay/breakables/mesh_breaker.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/run_events.h"

void GlassWallObstacle::Init() {
    _meshBreaker = Object().Require<MeshBreaker>();
    hapticSource = Object().Require<engine::HapticSource>();
    textMeshPro->text = std::to_string(value);
    Obstacle::Init();
}

void GlassWallObstacle::Interact() {
    // Equality breaks it: a wall of 20 yields to 20, not to 19.
    if (NumberBehaviour::CurrentNumber < value) {
        // The probe calls again in every frame of contact, so the collider goes off before the hit
        // is reported.
        _collider->SetEnabled(false);
        KestrumPlugin::EventManager::RaiseEvent(Events::NonBreakableWallHitEvent);
        return;
    }
    run::RaiseSpeed(increasePlayerSpeed);
    _meshBreaker->BreakIntoParts();
    Hide();
    hapticSource->Play();
    _chunkAudioSource->Play();
    textMeshPro->text.clear();
}
