/*
 * Adds a breaker to a model and ties its `onBreak` to a burst of chips at half the model's height.
 */
#include "content/run/blast.h"

#include "content/models/effects.h"
#include "gameplay/breakables/mesh_breaker.h"

namespace content {

void AddBlast(engine::SceneObject& model, const Blast& blast, engine::Color chipColor, engine::Vec3 size) {
    auto& breaker = model.Add<MeshBreaker>();
    breaker.explosionForce = blast.force;
    breaker.explosionRadius = blast.radius;
    breaker.upwardsModifier = blast.depth;

    // The chips are opaque whatever alpha the caller's colour has.
    chipColor.a = 1;
    engine::ParticleSystem& chips = AddBurst(model.AddChild("Chips", {0, size.y / 2, 0}), chipColor, size);
    chips.size = {0.025f, 0.06f};
    chips.spread = 80;
    breaker.onBreak.Connect(&chips, &engine::ParticleSystem::Play);
}

}  // namespace content
