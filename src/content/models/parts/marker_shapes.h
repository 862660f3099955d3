#pragma once

#include "content/models/markers.h"
#include "content/models/parts/kit.h"

namespace content::models {

Shape StartPad(const Palette& palette);

Shape JumpPadBase();
Shape JumpPadBoard();

Shape DiscSocket();
Shape Disc();
Shape DownArrow();

Shape GoldenGate(float width);
/// White, and ever clearer toward its top.
Shape GateVeil(float width);

Shape ReviveLine(const Palette& palette, float width);

Shape FinishArch(const Palette& palette, float width);
Shape Stage(const Palette& palette);
Shape Plinth(const Palette& palette);
/// Stands on the top of the plinth.
Shape Trophy();

}  // namespace content::models
