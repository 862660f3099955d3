#pragma once

#include "content/levels/level_plan.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Moves its object to and fro. Its place follows from the clock alone, so it can rest while it is far from
/// the `onlooker`, and a long track costs no more than a short one.
class Slider : public engine::Component {
public:
    Slider(Slide slide, engine::SceneObject& onlooker) : slide_(slide), onlooker_(onlooker) {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Slide slide_;
    engine::Ref<engine::SceneObject> onlooker_;
    engine::Vec3 home_{0};
    double startTime_ = 0;
};

}  // namespace content
