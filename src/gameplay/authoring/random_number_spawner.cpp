/*
 * Takes the area from the object's collider and hands it to the chosen pattern, which turns each
 * index into a position and spawns a copy valued one more than the index. Without a collider
 * nothing is spawned. Copies from an earlier call are not removed, so calling again adds another
 * set.
 */
#include "gameplay/authoring/random_number_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "gameplay/authoring/spawn_area.h"
#include "gameplay/player/number.h"

using engine::Bounds;
using engine::Vec3;

namespace {

/// Cells count from 0, row by row from the near left corner. They lie at height 0.
Bounds Cell(const Bounds& area, int rows, int columns, int index) {
    // The factor (1, 0, 1) flattens the area, and dividing y by 1 leaves it at 0.
    const Vec3 size = area.Size() * Vec3{1, 0, 1} / Vec3{columns, 1, rows};
    // The remainder gives the column and the whole quotient the row: with 3 columns, index 5 is
    // column 2 of row 1.
    const Vec3 corner = Vec3{area.min.x, 0, area.min.z} + size * Vec3{index % columns, 0, index / columns};
    return {corner, corner + size};
}

/// A point at that share of the radius of the largest circle that fits the area.
Vec3 AboutCentre(const Bounds& area, float degrees, float share) {
    // The shorter side limits the circle: in an area 10 wide and 4 deep, a share of 1 gives a
    // radius of 2.
    const float radius = std::min(area.Extents().x, area.Extents().z) * share;
    const float angle = engine::radians(degrees);
    return {area.Center().x + radius * std::cos(angle), 0, area.Center().z + radius * std::sin(angle)};
}

}  // namespace

void RandomNumberSpawner::SpawnNumbers() {
    const std::optional<Bounds> area = authoring::SpawnArea(Object());
    if (!area) return;
    switch (spawnPattern) {
        case SpawnPattern::Linear:
            return SpawnLinearPattern(*area);
        case SpawnPattern::Grid:
            return SpawnGridPattern(*area);
        case SpawnPattern::Circular:
            return SpawnCircularPattern(*area);
        case SpawnPattern::Radial:
            return SpawnRadialPattern(*area);
        case SpawnPattern::Random:
            return SpawnRandomPattern(*area);
    }
}

void RandomNumberSpawner::SpawnLinearPattern(const Bounds& area) {
    for (int i = 0; i < numberOfNumbers; ++i) {
        // Both edges get a number: five of them stand at 0, 0.25, 0.5, 0.75 and 1 of the width. A
        // single one is handled apart, as it would divide 0 by 0.
        const float across =
            numberOfNumbers == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(numberOfNumbers - 1);
        const float z = engine::Random::Get().Range(area.min.z, area.max.z);
        SpawnNumber({area.min.x + area.Size().x * across, 0, z}, i + 1);
    }
}

void RandomNumberSpawner::SpawnGridPattern(const Bounds& area) {
    // With no columns the loop below does not run either, so `Cell` is not asked to divide by
    // zero.
    if (rows <= 0) return;
    for (int i = 0; i < rows * columns; ++i) SpawnNumber(Cell(area, rows, columns, i).Center(), i + 1);
}

void RandomNumberSpawner::SpawnCircularPattern(const Bounds& area) {
    // The share stops short of 1, so the last number does not land on the first: four stand at 0,
    // 90, 180 and 270 degrees.
    for (int i = 0; i < numberOfNumbers; ++i) SpawnNumber(AboutCentre(area, 360 * Share(i), 1), i + 1);
}

void RandomNumberSpawner::SpawnRadialPattern(const Bounds& area) {
    for (int i = 0; i < numberOfNumbers; ++i) {
        // The first number has share 0 and sits on the centre; of ten, the last is at 0.9 of the
        // radius.
        SpawnNumber(AboutCentre(area, engine::Random::Get().Range(0.0f, 360.0f), Share(i)), i + 1);
    }
}

void RandomNumberSpawner::SpawnRandomPattern(const Bounds& area) {
    // For 10 numbers the root is about 3.16, so the side is 4 and 16 copies are spawned. A
    // negative count is raised to 0, which keeps it out of the root and spawns nothing.
    const auto side = static_cast<int>(std::ceil(std::sqrt(std::max(numberOfNumbers, 0))));
    for (int i = 0; i < side * side; ++i)
        SpawnNumber(authoring::RandomPoint(Cell(area, side, side, i), 0), i + 1);
}

void RandomNumberSpawner::SpawnNumber(Vec3 position, int number) {
    // The copy stays in place even when no `Number` is found on it; only the value is left unset.
    auto* copy = authoring::SpawnCopy(Object(), numberPrefab, position).Get<Number>();
    if (copy) copy->value = number;
}
