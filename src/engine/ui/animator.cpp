/*
 * Keeps the time within the current clip and poses the object from it; an unknown trigger changes
 * nothing.
 */
#include "engine/ui/animator.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/scene/clock.h"

namespace engine {

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(clips, trigger, &Clip::trigger);
    if (found == clips.end()) return;
    current_ = static_cast<std::size_t>(found - clips.begin());
    time_ = 0;
}

void Animator::OnUpdate() {
    if (current_ >= clips.size()) return;
    const Clip& clip = clips[current_];
    if (!clip.pose || clip.seconds <= 0) return;
    // The result is not negative even when `speed` is: 0.25 - 0.5 in a 1 second clip gives 0.75.
    time_ = glm::mod(time_ + Clock::Get().FrameTime() * speed, clip.seconds);
    clip.pose(Object(), time_ / clip.seconds);
}

}  // namespace engine
