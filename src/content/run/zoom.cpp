#include "content/run/zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
namespace {

constexpr float kAspect = 9.0f / 16;
/// The share of the picture's lower half that the banner leaves free, less a little.
constexpr float kAboveBanner = 0.72f;
/// Between the outermost digit and the side of the picture.
constexpr float kMargin = 0.03f;

/// How far aside the runner gets before the camera shifts, and how deep in the picture it then runs.
constexpr float kCorner = 0.8f;
constexpr float kRunningDepth = 4.6f;

/// It opens fast enough to keep up with a fall, and closes too slowly to be noticed.
constexpr float kOpeningSpeed = 10;
constexpr float kClosingSpeed = 1.5f;

}  // namespace

engine::Vec3 SeenFrom(const engine::Camera& camera, engine::Vec3 point) {
    return engine::Inverse(camera.Object().Rotation()) * (point - camera.Object().Position());
}

void Zoom::OnLateUpdate() {
    const float wanted = WantedView();
    const float speed = wanted > camera->fieldOfView ? kOpeningSpeed : kClosingSpeed;
    const float share = engine::Clamp01(speed * engine::Clock::Get().SmoothedFrameTime());
    camera->fieldOfView = engine::mix(camera->fieldOfView, wanted, share);
}

float Zoom::WantedView() const {
    const engine::Vec3 seen = SeenFrom(*camera, runner->Object().Position());
    const float depth = std::max(seen.z, kRunningDepth);
    const float aside = std::max(std::abs(seen.x), kCorner) + runner->HalfWidth() + kMargin;
    const float halfHeight = std::max(aside / kAspect, -seen.y / kAboveBanner);
    return std::clamp(2 * glm::degrees(std::atan(halfHeight / depth)), kTightestView, kWidestView);
}

}  // namespace content
