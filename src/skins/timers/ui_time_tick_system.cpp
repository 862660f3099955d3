/*
 * Adds up frame time and raises a shared tick whenever the delay has passed.
 */
#include "skins/timers/ui_time_tick_system.h"

#include "engine/scene/clock.h"

void UITimeTickSystem::Initialize() {
    _tickTimer = 0;
    RaiseTickEvent();
    StartTimeTickSystem();
}

void UITimeTickSystem::OnUpdate() {
    if (!_startTimeTickSystem) return;
    _tickTimer += engine::Clock::Get().TimerFrameTime();
    if (_tickTimer < _tickAfterDelay) return;
    // Subtracting keeps the overshoot, so late frames don't make the ticks drift.
    _tickTimer -= _tickAfterDelay;
    RaiseTickEvent();
}
