#pragma once

#include <limits>

#include "playtest/autoplay/route.h"
#include "playtest/driver.h"

namespace playtest {

/// Starts the run if need be and steers it by the pointer until it is won or failed. It passes by whatever
/// starts a video where it can, and watches and closes any ad. Throws `Failure` when the run never ends.
/// It leaves off early once the runner has passed `lastZ`.
void Autoplay(Driver& driver, Aim aim, float lastZ = std::numeric_limits<float>::infinity());

}  // namespace playtest
