#pragma once

#include <vector>

#include "content/levels/level_plan.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Moves a level's sliding things to and fro. Their places follow from the clock alone, so those that are far
/// from the `onlooker` can rest, and a long track costs no more than a short one.
class Sliders : public engine::Component {
public:
    explicit Sliders(engine::SceneObject& onlooker) : onlooker_(onlooker) {}

    /// It sets out from where it is now.
    void Add(engine::SceneObject& object, Slide slide);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Slider {
        engine::Ref<engine::SceneObject> object;
        engine::Vec3 home;
        Slide slide;
    };

    engine::Ref<engine::SceneObject> onlooker_;
    std::vector<Slider> sliders_;
    double startTime_ = 0;
};

}  // namespace content
