#pragma once

#include "content/models/palette.h"
#include "content/models/parts/kit.h"

namespace content::models {

/// Every landscape has two things about 1 high, a small one, and one that takes most of an island.
enum class Prop { Tall, Other, Small, Landmark };

/// It stands on the origin.
Shape PropOf(const Palette& palette, Prop prop);

}  // namespace content::models
