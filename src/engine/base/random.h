#pragma once

#include <cstdint>

#include "engine/base/ambient.h"

namespace engine {

/// Uniform draws that repeat exactly for a seed, with any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but not including `maxExclusive`; `min` when that range is empty.
    int Range(int min, int maxExclusive);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The dice of the game's rules. Effects that only decorate roll their own, so they never change a run.
class Random : public Dice, public Ambient<Random> {
public:
    using Dice::Dice;
};

}  // namespace engine
