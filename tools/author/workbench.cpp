/*
 * Runs the engine with no data folder and gives track tools a scene to fill, then prints each
 * EnemyNumber found there as a level-file line. Objects are placed and collected through the
 * global engine::World.
 */
#include "author/workbench.h"

#include <cmath>
#include <ostream>

#include "content/levels/track_numbers.h"
#include "engine/base/format.h"
#include "engine/scene/world.h"
#include "gameplay/track/enemy_number.h"

namespace author {
namespace {

/// In a level file, red and blue are one kind: the colour follows the runner.
std::string_view KindOf(const EnemyNumber& number) {
    // The order decides where flags overlap: a number marked both bigger and green prints as
    // "number".
    if (number.isBiggerNumber) return "number";
    if (number.isGreenNumber) return "green";
    return number.isBonusNumber ? "bonus" : "number";
}

/// To a hundredth, and never -0.
float Tidy(float distance) {
    // For example, -0.004 rounds to -0, which adding +0.0f turns into 0, and 1.236 becomes 1.24.
    return std::round(distance * 100) / 100 + 0.0f;
}

}  // namespace

void Workbench::Area::Mark(engine::SceneObject& object) const {
    object.Add<engine::BoxCollider>(engine::Vec3{width, 1, length});
}

Workbench::Workbench(std::uint64_t seed) : engine_({.dataFolder = {}, .seed = seed}) {
    content::AddPickables(resources_);
}

engine::SceneObject& Workbench::AddObject(const Area& area) const {
    return engine::World::Get().Scene().AddChild("Tool", {area.x, 0, area.z});
}

void Workbench::PrintNumbers(std::ostream& out) const {
    for (const EnemyNumber* number : engine::World::Get().Scene().GetAllInChildren<EnemyNumber>()) {
        const engine::Vec3 place = number->Object().Position();
        // Every line ends in a comma, the last one too.
        out << engine::Format(R"({{"kind": "{}", "z": {}, "x": {}, "value": {}}},)", KindOf(*number),
                              Tidy(place.z), Tidy(place.x), number->value)
            << '\n';
    }
}

}  // namespace author
