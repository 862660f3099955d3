#pragma once

#include "content/levels/site.h"

namespace content {

/// Fills the site's root, which must not be active yet, with all of a level. The seed picks the scenery.
void BuildLevel(const Site& site, unsigned seed);

}  // namespace content
