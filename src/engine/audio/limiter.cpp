/*
 * Multiplies each sample by two gains that carry over from one call to the next, so block borders
 * leave no step.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both are steps for one sample.
constexpr float kVolumeGlide = 0.002f;
constexpr float kRecovery = 0.0001f;

}  // namespace

void Limiter::Process(std::span<float> samples, float volume) {
    for (float& sample : samples) {
        volume_ += std::clamp(volume - volume_, -kVolumeGlide, kVolumeGlide);
        reduction_ = std::min(reduction_ + kRecovery, 1.0f);
        // Follows the recovery step, so the raised gain is checked too: a sample of 1.9 gives 0.95
        // / 1.9 = 0.5.
        if (std::abs(sample) * reduction_ > kCeiling) reduction_ = kCeiling / std::abs(sample);
        sample *= reduction_ * volume_;
    }
}

}  // namespace engine
