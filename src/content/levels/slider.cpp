#include "content/levels/slider.h"

#include <cmath>
#include <numbers>

#include "engine/scene/clock.h"

namespace content {
namespace {

/// Along the track. Further ahead than this, everything is lost in the haze.
constexpr float kSight = 35;

}  // namespace

void Slider::OnStart() {
    home_ = Object().LocalPosition();
    startTime_ = engine::Clock::Get().Now();
}

void Slider::OnUpdate() {
    if (std::abs(home_.z - onlooker_->Position().z) > kSight) return;
    const double passes = (engine::Clock::Get().Now() - startTime_) / slide_.seconds;
    const float share = 0.5 - 0.5 * std::cos(passes * std::numbers::pi);
    Object().SetLocalPosition({engine::mix(home_.x, slide_.toX, share), home_.y, home_.z});
}

}  // namespace content
