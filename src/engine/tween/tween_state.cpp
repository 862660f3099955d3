/*
 * Works out what a tween shows at a given time. `Seek` waits out the delay, takes the start value
 * once, poses the motion and runs the callbacks; a callback may kill the tween, so death is tested
 * again after `onStart`.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

#include "engine/tween/sequence.h"

namespace engine {

void TweenState::Kill() {
    killed = true;
    if (auto* sequence = dynamic_cast<SequenceMotion*>(motion.get())) sequence->KillSteps();
}

void TweenState::TakeStartValue() {
    if (std::exchange(hasStartValue, true)) return;
    const float distance = motion->Begin(relative);
    // Until here a speed-based tween holds its speed in `seconds`: a distance of 300 at speed 100
    // becomes 3 seconds.
    if (speedBased && seconds > 0) seconds = distance / seconds;
}

void TweenState::Seek(double time) {
    constexpr double kRounding = 1e-6;  // Sixty frames of a sixtieth are a second.
    if (time + kRounding < delay && !started) return;
    TakeStartValue();
    if (!std::exchange(started, true)) onStart();
    if (IsDead()) return;

    const double loopsPlayed = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
    const bool atEnd = seconds <= 0 || (loops != kForever && time + kRounding >= TotalSeconds());
    // The end poses the last loop at 1, not the next at 0: two loops of 1 second at time 2 give
    // loop 1, point 1.
    const int loop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(loopsPlayed);
    motion->Apply(Progress(loop, atEnd ? 1 : static_cast<float>(loopsPlayed - loop)));

    const bool wasCompleted = std::exchange(completed, atEnd);
    if (completed && !wasCompleted && !IsDead()) onComplete();
}

float TweenState::Progress(int loop, float timeInLoop) const {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) timeInLoop = 1 - timeInLoop;
    float progress = Eased(ease, timeInLoop);
    if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    return reversed ? 1 - progress : progress;
}

}  // namespace engine
