#pragma once

#include "engine/ui/graphics.h"

/// Fills as the runner nears the finish point, and stands still once it is past.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> finishPoint;
    engine::Ref<engine::Image> progressBar;

    /// In a straight line, so a runner that is aside or in the air has further to go.
    float GetDistance() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float maxDistance = 0;
    engine::Vec3 endLinePosition{0};
};
