/*
 * Doubles a value from 2 up to `maxNumber` and spawns a copy for each, using the value itself as
 * the index of its prefab. It stops at the first value with two digits, so at most 2, 4 and 8
 * appear.
 */
#include "gameplay/authoring/square_of_2_spawner.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "gameplay/authoring/spawn_area.h"
#include "gameplay/player/number.h"

void SquareOf2Spawner::SpawnInitialNumbers() {
    for (std::int64_t value = 2; value <= maxNumber; value *= 2) {
        engine::Log("Number value: {}, Max number: {}", value, maxNumber);
        // With a `maxNumber` of 1024, 16 ends the loop here; with 8, the loop's own condition ends
        // it without a warning. Stopping this early also keeps the doubling far from overflow.
        if (value >= 10) return engine::LogWarning("Number value exceeds prefab array length: {}", value);
        Spawn(static_cast<std::size_t>(value));
    }
}

void SquareOf2Spawner::Spawn(std::size_t value) {
    // The point is drawn before the prefab is checked, so a missing prefab does not change the
    // points that later values get.
    const engine::Vec3 position = GetRandomPositionWithinColliderBounds();
    if (value >= numberValuePrefabs.size() || !numberValuePrefabs[value]) {
        return engine::LogWarning("Failed to instantiate number prefab for value: {}", value);
    }
    engine::SceneObject& scene = engine::World::Get().Scene();
    auto* number = authoring::SpawnCopy(scene, numberValuePrefabs[value], position).Get<Number>();
    if (!number) return engine::LogWarning("NumberValue component not found on spawned object.");
    number->value = static_cast<std::int64_t>(value);
}

engine::Vec3 SquareOf2Spawner::GetRandomPositionWithinColliderBounds() const {
    const std::optional<engine::Bounds> area = authoring::SpawnArea(Object());
    return area ? authoring::RandomPoint(*area, Object().Position().y) : engine::Vec3{0};
}
