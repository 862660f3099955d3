#pragma once

#include "engine/scene/component.h"

/// Starts the platform's watchdog, which reports when the game stops responding.
class PreemptANRs : public engine::Component {
public:
    /// Blocks the main thread for long enough to set the watchdog off.
    void OnTestButtonClicked();

protected:
    void OnStart() override;
};
