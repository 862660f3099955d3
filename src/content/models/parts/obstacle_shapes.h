#pragma once

#include "content/models/obstacles.h"
#include "content/models/parts/kit.h"

namespace content::models {

/// The height of the middle of a flag's cloth.
inline constexpr float kBannerMiddle = 0.37f;

Shape Banner(FlagKind kind, float width);
Shape FlagPoles(float width);

Color BoxColor(BoxKind kind);
Shape CountingBox(BoxKind kind, float width);
Shape SpikedBlock();

/// Both are white, for a material to colour.
Shape GlassPane(float width);
Shape GlassFrame(float width);

/// Centred on its hub.
Shape SawBlade(SawKind kind);
Shape SawSlot(float length);

}  // namespace content::models
