/*
 * Plays several tweens along one timeline: progress becomes a time, and each step is sought to the
 * time since its own start.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace engine {

SequenceMotion::~SequenceMotion() {
    KillSteps();
}

void SequenceMotion::Add(std::shared_ptr<TweenState> step, bool besideLast) {
    // A step of 1 second, one of 2 beside it and one appended start at 0, 0 and 2, since
    // `seconds_` is where the longest so far ends.
    const float startTime = besideLast && !steps_.empty() ? steps_.back().startTime : seconds_;
    step->isStep = true;
    seconds_ = std::max(seconds_, startTime + step->TotalSeconds());
    steps_.push_back({std::move(step), startTime});
}

void SequenceMotion::KillSteps() {
    for (const Step& step : steps_) step.tween->killed = true;
}

void SequenceMotion::Apply(float progress) {
    const float time = progress * seconds_;
    for (const auto& [tween, startTime] : steps_) {
        if (tween->IsDead() || time < startTime) continue;
        // At full progress every step counts as past, as rounding of the times could otherwise
        // leave the last one just short of its end. A short step that a long frame skips over is
        // still sought to its end.
        const bool isPast = progress >= 1 || time - startTime >= tween->TotalSeconds();
        if (isPast && tween->completed) continue;
        tween->Seek(isPast ? tween->TotalSeconds() : time - startTime);
    }
}

}  // namespace engine
