#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// Ticks every few seconds of game time, so that hidden components need no timers of their own.
class UITimeTickSystem : public engine::Component {
public:
    /// One for the whole process: every listener hears every tick system.
    static inline engine::Signal<> OnTick;

    float _tickAfterDelay = 2;

    /// Starts ticking, with a first tick at once.
    void Initialize();
    void StartTimeTickSystem() { _startTimeTickSystem = true; }
    /// Only begins the current interval again; the ticking goes on.
    void Destroy() { _tickTimer = 0; }

protected:
    void OnUpdate() override;

private:
    static void RaiseTickEvent() { OnTick.Emit(); }

    float _tickTimer = 0;
    bool _startTimeTickSystem = false;
};
