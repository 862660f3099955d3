/*
 * Gives the spawners their shared steps: finding the area, drawing a point in it and placing a
 * copy there.
 */
#include "gameplay/authoring/spawn_area.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace authoring {

std::optional<engine::Bounds> SpawnArea(const engine::SceneObject& spawner) {
    if (const auto* collider = spawner.Get<engine::Collider>()) return collider->WorldBounds();
    engine::LogError("Collider component not found!");
    return std::nullopt;
}

engine::Vec3 RandomPoint(const engine::Bounds& area, float y) {
    // Drawing x in its own statement keeps the order of draws plain; swapping them would change
    // the points a given random sequence yields.
    const float x = engine::Random::Get().Range(area.min.x, area.max.x);
    return {x, y, engine::Random::Get().Range(area.min.z, area.max.z)};
}

engine::SceneObject& SpawnCopy(engine::SceneObject& parent, const engine::Prefab& prefab,
                               engine::Vec3 position) {
    engine::SceneObject& copy = parent.Instantiate(prefab);
    // Position and rotation are set in world terms after parenting, so a moved or turned parent
    // does not shift the copy.
    copy.SetPosition(position);
    copy.SetRotation(engine::kNoRotation);
    return copy;
}

}  // namespace authoring
