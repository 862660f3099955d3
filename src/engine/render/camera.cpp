#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Radians a second. They share no rhythm, so the shake does not trace a figure.
constexpr float kSidewaysRate = 71;
constexpr float kUpwardRate = 53;

}  // namespace

void CameraShake::Play() {
    secondsLeft_ = seconds;
}

void CameraShake::OnLateUpdate() {
    if (secondsLeft_ <= 0) return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Clock::Get().FrameTime());
    const Vec3 swing{std::sin(secondsLeft_ * kSidewaysRate), std::sin(secondsLeft_ * kUpwardRate), 0};
    Object().SetLocalPosition(swing * (strength * secondsLeft_ / seconds));
}

}  // namespace engine
