#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Taps, drags, minimises, closes ads early, moves the clock and changes the services at random for that
/// long. Every so often, and at the end, it turns sensible and must get into a new run. Throws `Failure` when
/// it cannot, or when the cash goes below zero.
void Monkey(Driver& driver, double seconds);

}  // namespace playtest
