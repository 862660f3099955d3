#pragma once

#include "engine/base/ambient.h"

namespace engine {

/// The game clock: real time multiplied by the time scale. It keeps two counts of a frame. Motion and physics
/// count a long frame short, so that a hitch never carries anything through an obstacle; timers count it
/// whole, so that routines, delayed calls and tweens, and the seconds a screen shows, keep real time on a
/// slow machine.
class Clock : public Ambient<Clock> {
public:
    /// A longer frame moves things as far as this long.
    static constexpr float kLongestFrame = 0.05f;
    /// A longer frame counts as this long for timers, so that a stall of seconds, or a return from the
    /// background, is not all counted at once.
    static constexpr float kLongestTimedFrame = 0.25f;
    static constexpr float kFixedStep = 0.02f;

    float timeScale = 1;

    /// Seconds of game time in this frame for motion, at most `kLongestFrame`; `kFixedStep` inside a physics
    /// step.
    float FrameTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
    /// The frame time with the jitter of the last few frames evened out.
    float SmoothedFrameTime() const { return inFixedStep_ ? kFixedStep : smoothedFrameTime_; }
    /// Seconds of game time since the process began, as motion counts them.
    double Now() const { return now_; }
    /// Seconds of game time in this frame for timers, at most `kLongestTimedFrame`.
    float TimerFrameTime() const { return timerFrameTime_; }
    /// Seconds of game time since the process began, as timers count them.
    double TimerNow() const { return timerNow_; }
    long FrameNumber() const { return frameNumber_; }

    void BeginFrame(float realSeconds);
    /// True for as long as another physics step is due in this frame.
    bool NextFixedStep();
    /// How far this frame is into the physics step that has not run yet, from 0 to 1.
    float FixedStepFraction() const { return static_cast<float>(unsteppedTime_ / kFixedStep); }

private:
    double now_ = 0;
    double timerNow_ = 0;
    double unsteppedTime_ = 0;
    long frameNumber_ = 0;
    float frameTime_ = 0;
    float timerFrameTime_ = 0;
    float smoothedRealTime_ = 0;
    float smoothedFrameTime_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
