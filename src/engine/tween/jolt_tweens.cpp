/*
 * Works out all the offsets of a punch or a shake up front, then has a float tween from 0 to 1
 * walk through them. That tween is linear because `OffsetAt` eases each stretch between two
 * offsets by itself. Both kinds add their offset to the object's own value instead of replacing
 * it, so other code can go on changing the object meanwhile.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"

namespace engine::tween {
namespace {

/// Offsets from a resting value to swing through; the first and the last are zero.
using Swings = std::vector<Vec3>;

// Half a second at a `vibrato` of 10 gives 5 stretches, and so 6 offsets. At least two are needed
// for one swing to fit between the zeros at both ends.
int SwingCount(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

Vec3 OffsetAt(const Swings& swings, float progress) {
    const float place = Clamp01(progress) * static_cast<float>(swings.size() - 1);
    // The cap keeps `from + 1` inside the list at progress 1: with 6 offsets `place` is 5 and
    // `from` is 4, at the very end of its stretch.
    const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
    return mix(swings[from], swings[from + 1], Eased(Ease::OutQuad, place - static_cast<float>(from)));
}

/// Remembers the scale beneath an object's punches. They share it, so that one which begins in the middle of
/// another does not take the swollen scale for the resting one.
class RestingScale : public Component {
public:
    void SetOffset(Vec3 offset) {
        // A scale that differs from the one written last was set by other code, and becomes the
        // new resting scale.
        if (Object().LocalScale() != written_) resting_ = Object().LocalScale();
        written_ = resting_ + offset;
        Object().SetLocalScale(written_);
    }

private:
    Vec3 resting_{1};
    Vec3 written_{1};
};

}  // namespace

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    Swings swings(static_cast<std::size_t>(count) + 1, Vec3{0});
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        // Odd swings go out and even ones go back. With 5 stretches and an elasticity of 0.5, the
        // factors are 1, -0.4, 0.6 and -0.2.
        swings[i] = punch * fade * (i % 2 == 1 ? 1 : -elasticity);
    }
    RestingScale* scale = object.Get<RestingScale>();
    if (!scale) scale = &object.Add<RestingScale>();
    const auto swell = [scale, swings](float progress) { scale->SetOffset(OffsetAt(swings, progress)); };
    return Float(object, 0, 1, seconds, swell).SetEase(Ease::Linear);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness) {
    const int count = SwingCount(seconds, vibrato);
    Swings swings(static_cast<std::size_t>(count) + 1, Vec3{0});
    Dice dice(static_cast<std::uint64_t>(Clock::Get().FrameNumber()));
    float heading = dice.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        heading += 180 + dice.Range(-randomness, randomness);
        swings[i] = strength * fade * (FromEuler({0, dice.Range(-randomness, randomness), heading}) * kRight);
    }
    const auto jolt = [&object, swings, last = Vec3{0}](float progress) mutable {
        const Vec3 offset = OffsetAt(swings, progress);
        // Takes back the last offset before adding the new one, so movement by others in between
        // is kept. As the final offset is zero, a finished shake leaves nothing behind.
        object.SetLocalPosition(object.LocalPosition() - std::exchange(last, offset) + offset);
    };
    return Float(object, 0, 1, seconds, jolt).SetEase(Ease::Linear);
}

}  // namespace engine::tween
