#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/listed.h"

namespace engine {

/// A line of text in the world, centred on its object and read looking along the object's +z.
class Label3D : public Listed<Label3D> {
public:
    std::string text;
    /// The height of a digit, in the object's units.
    float height = 0.2f;
    /// Longer text shrinks to this width; 0 sets no limit.
    float maxWidth = 0;
    /// It shrinks away as it nears this distance in front of the camera.
    float reach = 1000;
    Color color{1};
    Color outlineColor{0};
};

}  // namespace engine
