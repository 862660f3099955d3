#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

/// Drops the one-digit powers of two at random points of its collider's area, at the top of the scene.
class SquareOf2Spawner : public engine::Component {
public:
    /// Indexed by the value itself.
    std::vector<engine::Prefab> numberValuePrefabs;
    std::int64_t maxNumber = 1024;
    /// Neither of these is used.
    float digitSpacing = 1;
    bool hasSpawnedInitialNumbers = false;

    void SpawnInitialNumbers();
    /// At the spawner's own height; the origin when it has no collider.
    engine::Vec3 GetRandomPositionWithinColliderBounds() const;

private:
    void Spawn(std::size_t value);
};
