#pragma once

#include "content/models/palette.h"
#include "content/models/parts/kit.h"

namespace content::models {

inline constexpr int kIslandVariants = 4;

/// A floating rock about 2 across, whose flat top is at y = 0, with what grows in its landscape.
Shape Island(const Palette& palette, int variant);

/// A hot-air balloon about 1 high, whose basket is at the origin.
Shape Balloon(const Palette& palette);

/// About 2 long. It is made of discs that lean toward the camera, with the shading painted on.
Shape Cloud(const Palette& palette);

}  // namespace content::models
