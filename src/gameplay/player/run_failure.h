#pragma once

#include <string_view>

#include "core/events/events.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

/// Sits on the runner's body, and alone decides that the run has failed, be it by a break or by a fall: once
/// in each life of the runner, until it is revived.
class RunFailure : public engine::Component {
public:
    bool HasFailed() const { return _isLevelFailed; }
    /// Unless the run has failed already: raises `LevelFailedEvent`, does `alongside`, and tells analytics
    /// the reason, which begins "_Reason_". Answers whether it failed the run.
    bool Fail(std::string_view reason, const engine::Callback<>& alongside = {});

protected:
    void OnCreate() override;

private:
    void OnPlayerRevive(const PlayerReviveEvent& /*event*/) { _isLevelFailed = false; }

    bool _isLevelFailed = false;
};
