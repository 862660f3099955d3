/*
 * Bends a tween's even progress into a curve. The ends are settled before the switch, so rounding
 * inside a curve cannot leave a value short of its goal.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Square(float value) {
    return value * value;
}

// A fall, and then three ever smaller hops.
float Bounce(float time) {
    // The pieces are one parabola shifted about, with offsets that make neighbours meet: at a
    // scaled time of 2, 0.25 + 0.75 and 0.0625 + 0.9375 both give 1.
    const float scaled = time * 2.75f;
    if (scaled < 1) return Square(scaled);
    if (scaled < 2) return Square(scaled - 1.5f) + 0.75f;
    if (scaled < 2.5f) return Square(scaled - 2.25f) + 0.9375f;
    return Square(scaled - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float time) {
    constexpr float kOvershoot = 1.7f;
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::InQuad:
            return Square(time);
        case Ease::OutQuad:
        case Ease::OutFlash:  // A single flash has the shape of its quad.
            return 1 - Square(1 - time);
        case Ease::InOutQuad:
        case Ease::InOutFlash:
            return time < 0.5f ? 2 * Square(time) : 1 - 2 * Square(1 - time);
        case Ease::InOutSine:
            return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
        case Ease::OutBack:
            // Passes 1 and comes back: at time 0.5 this is 1 + 0.25 * 0.35, about 1.09.
            return 1 + Square(time - 1) * ((kOvershoot + 1) * (time - 1) + kOvershoot);
        case Ease::OutBounce:
            return Bounce(time);
    }
    return time;
}

}  // namespace engine
