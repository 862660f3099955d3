#pragma once

#include <span>

namespace engine {

/// Turns the mix down at once when it would clip and back up slowly, however many sounds pile up.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    /// `volume` is where the gain returns to; it glides there, so that muting does not click.
    void Process(std::span<float> samples, float volume);

private:
    float volume_ = 0;
    float reduction_ = 1;
};

}  // namespace engine
