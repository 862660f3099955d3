#pragma once

#include "engine/scene/scene_object.h"

enum class SpawnPattern { Linear = 0, Grid = 1, Circular = 2, Radial = 3, Random = 4 };

/// Fills the area of its collider with copies of a number, valued 1, 2, 3 and so on, as its own children and
/// at height 0.
class RandomNumberSpawner : public engine::Component {
public:
    engine::Prefab numberPrefab;
    int numberOfNumbers = 10;
    SpawnPattern spawnPattern = SpawnPattern::Linear;
    int rows = 3;
    int columns = 3;

    void SpawnNumbers();

    /// Evenly from left to right, each at a random depth. A single number is centred.
    void SpawnLinearPattern(const engine::Bounds& area);
    /// One in the middle of each of `rows` by `columns` cells.
    void SpawnGridPattern(const engine::Bounds& area);
    void SpawnCircularPattern(const engine::Bounds& area);
    /// From the centre outwards, each in a random direction.
    void SpawnRadialPattern(const engine::Bounds& area);
    /// One somewhere in each cell of the smallest square grid that has `numberOfNumbers` cells.
    void SpawnRandomPattern(const engine::Bounds& area);

    void SpawnNumber(engine::Vec3 position, int number);

private:
    /// `index` out of `numberOfNumbers`, from 0 to 1.
    float Share(int index) const { return static_cast<float>(index) / static_cast<float>(numberOfNumbers); }
};
