#pragma once

#include "services/local/ad_screen.h"
#include "services/local/conditions.h"
#include "services/local/timeline.h"

namespace services {

/// What the stand-ins share. `LocalServices` owns all of it, and it outlives them.
struct Surroundings {
    const Conditions& conditions;
    Timeline& timeline;
    AdScreen& screen;
};

}  // namespace services
