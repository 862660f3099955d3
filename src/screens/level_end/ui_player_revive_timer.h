#pragma once

#include "core/events/events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

/// Counts three seconds down after a revive, and then raises `PlayerReviveCountDownTimerFinishedEvent`.
class UIPlayerReviveTimer : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Label> _timerText;

    void OnPlayerReviveEventReceived(const PlayerReviveEvent& event);

protected:
    void OnStart() override;

private:
    engine::Routine StartCountdown();
};
