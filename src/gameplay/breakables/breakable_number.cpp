/*
 * Caches the renderers and colliders at and below its object so that showing and hiding can switch
 * them together, and passes a break on to the breaker.
 */
#include "gameplay/breakables/breakable_number.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

void BreakableNumber::Init() {
    const auto renderers = Object().GetAllInChildren<engine::MeshRenderer>();
    const auto colliders = Object().GetAllInChildren<engine::Collider>();
    // `assign` replaces the old entries, so running `Init` again at the start lists nothing twice.
    _renderers.assign(renderers.begin(), renderers.end());
    _colliders.assign(colliders.begin(), colliders.end());
    _meshBreaker = Object().Get<::MeshBreaker>();
}

void BreakableNumber::BreakMesh() {
    if (_meshBreaker) return _meshBreaker->BreakIntoParts();
    engine::Log("Mesh Breaker Compenent Not Found.{}", Object().name);
}

void BreakableNumber::Switch(bool on) {
    for (const auto& renderer : _renderers) renderer->SetEnabled(on);
    for (const auto& collider : _colliders) collider->SetEnabled(on);
}
