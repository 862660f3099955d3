#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

enum class TimeValueFormatNew { Days, Hours, Minutes, Seconds };

/// A countdown on the game clock: ticking once a second for a display, or silent in the background.
class UITimerPanelNew : public engine::Component {
public:
    /// The unit of every duration that is given to the countdown. What it reports is always seconds.
    TimeValueFormatNew _timeValueFormat = TimeValueFormatNew::Seconds;
    int _timeDuration = 0;

    engine::Signal<> OnTimeEnd;
    engine::Signal<int> OnTimeTick;
    bool DisplayTimerRunning = false;
    /// Started and not stopped; it stays set when the time runs out.
    bool BackgroundTimerRunning = false;

    int TimeDuration() const { return _timeDuration; }
    int GetRemainingTime() const { return _remainingTime; }

    void Initialize() { SetTimerTime(_timeDuration); }
    void Destroy() {}
    void SetTimerTime(int timeDuration);
    int ReduceRemainingTimeByHalf();

    /// Counts `timeDuration`, or the authored duration for 0. The first tick comes at once, and the last, of
    /// 0, right after `OnTimeEnd`.
    void StartDisplayTimer(int timeDuration);
    void StopDisplayTimer();
    void StartBackgroundTimer();
    void StopBackgroundTimer();

    /// Takes a second off, and answers what a display should show.
    int OnTick();
    void RaiseTimeTickEvent(int timeRemaining) { OnTimeTick.Emit(timeRemaining); }

private:
    engine::Routine CountAloud();
    engine::Routine CountSilently();
    void PerformTimerEndActions();

    engine::RoutineHandle displayRoutine_;
    engine::RoutineHandle backgroundRoutine_;
    engine::Wait _waitOneSecond{1};
    int _remainingTime = 0;
};
