#include "content/run/zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
namespace {

constexpr float kAspect = 9.0f / 16;
/// How much of what a tall window shows beyond 9:16 goes above the picture rather than below.
constexpr float kShareOfTheRise = 0.5f;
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
    camera->Object().SetLocalRotation(engine::FromEuler({-RiseInTallWindow(), 0, 0}));
}

float Zoom::RiseInTallWindow() const {
    const engine::Vec2 window = engine::Device::Get().screenSize;
    const float stretch = std::max(1.0f, kAspect * window.y / std::max(window.x, 1.0f));
    const float half = engine::radians(camera->fieldOfView / 2);
    return kShareOfTheRise * glm::degrees(std::atan(std::tan(half) * stretch) - half);
}

float Zoom::WantedView() const {
    const engine::Vec3 seen = SeenFrom(*camera, runner->Object().Position());
    const float depth = std::max(seen.z, kRunningDepth);
    const float aside = std::max(std::abs(seen.x), kCorner) + runner->HalfWidth() + kMargin;
    const float halfHeight = std::max(aside / kAspect, -seen.y / kAboveBanner);
    return std::clamp(2 * glm::degrees(std::atan(halfHeight / depth)), kTightestView, kWidestView);
}

}  // namespace content
