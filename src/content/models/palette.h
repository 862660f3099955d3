#pragma once

#include "engine/base/math.h"

namespace engine {
class Camera;
}

namespace content {

/// What stands on the islands beside the track.
enum class Landscape { Meadow, Desert, Candy, Frost };

/// The colours of one world.
struct Palette {
    Landscape landscape;
    engine::Color skyTop;
    engine::Color skyBottom;
    engine::Color skyGlow;
    engine::Color track;
    engine::Color stripe;
    engine::Color edge;
    engine::Color turf;
    engine::Color rock;
    engine::Color foliage;
    engine::Color accent;

    /// A palette is known by its landscape.
    bool operator<(const Palette& other) const { return landscape < other.landscape; }
};

/// The palette changes every five levels, and comes round again after four. Levels count from 1.
const Palette& PaletteOfLevel(int level);

/// Sets the camera's sky, haze and far distance.
void PaintSky(engine::Camera& camera, const Palette& palette);

}  // namespace content
