#pragma once

#include <string_view>

#include "core/events/events.h"
#include "engine/scene/component.h"

/// Leaves the start-up scene once the ad manager has started, after a few seconds of medium rectangles.
class NextSceneLoader : public engine::Component {
public:
    static constexpr std::string_view AD_Manager_Wait_Time_Before_Loading_Gameplay =
        "AD_Manager_Wait_Time_Before_Loading_Gameplay";

protected:
    void OnCreate() override;

private:
    void OnAdManagerInitializedEvent(const KestrumPlugin::AdManagerInitializedEvent& event);
    engine::Routine LoadGameplaySceneWithDelay();
};
