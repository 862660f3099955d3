#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/resources.h"

namespace author {

/// An empty scene in which the track tools can work, with the game's digit models at hand.
class Workbench {
public:
    /// A rectangle of the track, by its middle.
    struct Area {
        float x = 0;
        float z = 10;
        float width = 1.6f;
        float length = 4;

        /// Gives the object the collider from which a spawner takes its area.
        void Mark(engine::SceneObject& object) const;
    };

    explicit Workbench(std::uint64_t seed);

    /// An empty object in the middle of the area.
    engine::SceneObject& AddObject(const Area& area) const;
    /// A line of a level file for each track number in the scene.
    void PrintNumbers(std::ostream& out) const;

private:
    engine::Device device_;
    engine::Engine engine_;
    engine::Resources resources_;
};

}  // namespace author
