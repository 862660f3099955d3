#include "engine/base/random.h"

namespace engine {

int Dice::Range(int min, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Subtracts in 64 bits, as the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Dice::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;  // As many as a float tells apart.
    // The mask yields 0 to kSteps, so the fraction can be exactly 0 or 1.
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

// The SplitMix64 generator.
std::uint64_t Dice::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
