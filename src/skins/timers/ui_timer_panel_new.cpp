/*
 * Counts down a single store of remaining seconds in two ways. The display timer is a routine that
 * takes off one second at a time and reports each value, while the background timer waits once for
 * the whole time and leaves the store as it was. Both end by raising the same signal.
 */
#include "skins/timers/ui_timer_panel_new.h"

#include <cstdint>

#include "engine/base/saturate.h"

namespace {

std::int64_t SecondsPerUnit(TimeValueFormatNew unit) {
    switch (unit) {
        case TimeValueFormatNew::Days:
            return 86400;
        case TimeValueFormatNew::Hours:
            return 3600;
        case TimeValueFormatNew::Minutes:
            return 60;
        case TimeValueFormatNew::Seconds:
            return 1;
    }
    return 0;
}

}  // namespace

void UITimerPanelNew::SetTimerTime(int timeDuration) {
    // The product is 64 bits wide, so 30000 days (2592000000 seconds) are capped at the largest
    // int and don't overflow.
    _remainingTime = engine::Saturate<int>(timeDuration * SecondsPerUnit(_timeValueFormat));
}

int UITimerPanelNew::ReduceRemainingTimeByHalf() {
    // The cast drops the fraction: 7 seconds become 3.
    _remainingTime = static_cast<int>(static_cast<float>(_remainingTime) * 0.5f);
    return _remainingTime;
}

void UITimerPanelNew::StartDisplayTimer(int timeDuration) {
    SetTimerTime(timeDuration == 0 ? _timeDuration : timeDuration);
    StopDisplayTimer();
    displayRoutine_ = StartRoutine(CountAloud());
    DisplayTimerRunning = true;
}

void UITimerPanelNew::StopDisplayTimer() {
    displayRoutine_.Stop();
    DisplayTimerRunning = false;
}

void UITimerPanelNew::StartBackgroundTimer() {
    StopBackgroundTimer();
    backgroundRoutine_ = StartRoutine(CountSilently());
    BackgroundTimerRunning = true;
}

void UITimerPanelNew::StopBackgroundTimer() {
    backgroundRoutine_.Stop();
    BackgroundTimerRunning = false;
}

int UITimerPanelNew::OnTick() {
    if (_remainingTime < 0) return 0;
    if (_remainingTime > 1) return --_remainingTime;
    // Both 1 and 0 end here, so a countdown started at 0 still ends, one second later.
    _remainingTime = 0;
    PerformTimerEndActions();
    return 0;
}

engine::Routine UITimerPanelNew::CountAloud() {
    RaiseTimeTickEvent(_remainingTime);
    while (true) {
        co_await _waitOneSecond;
        RaiseTimeTickEvent(OnTick());
    }
}

engine::Routine UITimerPanelNew::CountSilently() {
    // The time is read once, so halving it later doesn't shorten a wait that has begun.
    co_await engine::Wait{static_cast<float>(_remainingTime)};
    OnTimeEnd.Emit();
}

void UITimerPanelNew::PerformTimerEndActions() {
    OnTimeEnd.Emit();
    StopDisplayTimer();
}
