#pragma once

#include "content/levels/site.h"

namespace content {

/// The finish line and, on ground of their own, the glass walls and the end point. Answers where that ends.
float AddFinish(const Site& site);

}  // namespace content
