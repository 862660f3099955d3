#pragma once

#include "engine/mesh/outline.h"
#include "engine/mesh/shape.h"

namespace engine {

/// The inside of an outline, at z = 0 and seen looking along +z.
Shape Fill(const Outline& outline);

struct Extrusion {
    float depth = 0.1f;
    /// The walls stand this far outside the outline, and round over to meet the faces. Growing outward keeps
    /// the faces sound however thin the outline's strokes are.
    float bevel = 0;
    /// Leave out the face toward +z where it is never seen.
    bool hasBack = true;
    Color faceColor{1};
    Color wallColor{1};
};

/// A slab in the shape of the outline, centred on z = 0.
Shape Extrude(const Outline& outline, const Extrusion& style);

}  // namespace engine
