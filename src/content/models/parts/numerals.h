#pragma once

#include "content/models/parts/kit.h"

/// These stand on the origin, and are as tall as `kDigitSize` says.
namespace content::models {

Shape TrackDigit(int digit);
Shape RunnerDigit(int digit);

/// Figures that stay readable in any skin. A picture spreads across all of them.
Shape SkinnedFigures(const std::string& figures, float tolerance);

}  // namespace content::models
