#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace content {

/// In a window much wider than 9:16, the sheet of skins stands beside the model, and larger, rather than
/// under it, where its captions would be a few pixels high. The model and what goes with it move aside to
/// make room.
class SideBySide : public engine::Component {
public:
    /// The model's name, price and the like, which move aside with it.
    std::vector<engine::Ref<engine::SceneObject>> display;
    engine::Ref<engine::SceneObject> sheet;
    /// The studio's camera, which moves the other way, so that the model follows the display.
    engine::Ref<engine::SceneObject> camera;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::vector<engine::Vec3> displayRest_;
    engine::Vec3 sheetRest_{0};
    engine::Vec3 cameraRest_{0};
};

}  // namespace content
