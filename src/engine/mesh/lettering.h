#pragma once

#include <string_view>

#include "engine/mesh/outline.h"

namespace engine {

/// A line of ASCII text in the game's typeface, stretched to `height` and centred on the origin. Where it
/// would be wider than `maxWidth` it is squeezed. Curves stray from the true ones by up to `tolerance`.
Outline Lettering(std::string_view text, float height, float maxWidth, float tolerance);

}  // namespace engine
