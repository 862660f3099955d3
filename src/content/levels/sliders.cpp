/*
 * Moves all registered objects sideways between their home and their slide's `toX`, on one shared
 * start time.
 */
#include "content/levels/sliders.h"

#include <cmath>
#include <numbers>

#include "engine/scene/clock.h"

namespace content {
namespace {

/// Along the track. Further ahead than this, everything is lost in the haze.
constexpr float kSight = 35;

}  // namespace

void Sliders::Add(engine::SceneObject& object, Slide slide) {
    sliders_.push_back({object, object.LocalPosition(), slide});
}

void Sliders::OnStart() {
    startTime_ = engine::Clock::Get().Now();
}

void Sliders::OnUpdate() {
    const float here = onlooker_->Position().z;
    const double seconds = engine::Clock::Get().Now() - startTime_;
    for (const auto& [object, home, slide] : sliders_) {
        // Skipping loses nothing, since the next place is computed from the total time and not
        // from the last place.
        if (std::abs(home.z - here) > kSight || !object) continue;
        // With 2 seconds per pass, the share is 0 at the start, 0.5 after 1 second, 1 after 2 and
        // 0 again after 4.
        const float share = 0.5 - 0.5 * std::cos(seconds / slide.seconds * std::numbers::pi);
        object->SetLocalPosition({engine::mix(home.x, slide.toX, share), home.y, home.z});
    }
}

}  // namespace content
