#include "engine/scene/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSmoothing = 0.2f;

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    const float real = std::clamp(realSeconds, 0.0f, kLongestFrame);
    timerFrameTime_ = std::clamp(realSeconds, 0.0f, kLongestTimedFrame) * timeScale;
    timerNow_ += timerFrameTime_;
    // Real time is what gets smoothed, so a change of the time scale takes hold at once.
    smoothedRealTime_ = frameNumber_ == 0 ? real : std::lerp(smoothedRealTime_, real, kSmoothing);
    frameTime_ = real * timeScale;
    smoothedFrameTime_ = smoothedRealTime_ * timeScale;
    now_ += frameTime_;
    unsteppedTime_ += frameTime_;
    ++frameNumber_;
}

bool Clock::NextFixedStep() {
    inFixedStep_ = unsteppedTime_ >= kFixedStep;
    if (inFixedStep_) unsteppedTime_ -= kFixedStep;
    return inFixedStep_;
}

}  // namespace engine
