#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace content {

/// In a window much wider than 9:16, the sheet of skins stands beside the model, and larger, rather than
/// under it, where its captions would be a few pixels high. The pair is centred in the window and the sheet
/// grows only as far as the window leaves room for all of it; its tab rides on its top edge, and the free
/// coins and the close button go to the window's top right corner.
class SideBySide : public engine::Component {
public:
    /// The model's name, price and the like, which move aside with it.
    std::vector<engine::Ref<engine::SceneObject>> display;
    engine::Ref<engine::SceneObject> sheet;
    engine::Ref<engine::SceneObject> tab;
    /// Kept in one row at the window's top right.
    std::vector<engine::Ref<engine::SceneObject>> corner;
    /// The studio's camera, which moves the other way, so that the model follows the display.
    engine::Ref<engine::SceneObject> camera;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    /// Where a part lies when the window is not wide.
    struct Rest {
        engine::Ref<engine::SceneObject> part;
        engine::Vec2 anchorMin{0};
        engine::Vec2 anchorMax{0};
        engine::Vec2 size{0};
        engine::Vec3 position{0};
    };

    void PlaceWide(float canvasWidth);
    void PlaceAtRest();
    static void Restore(const Rest& rest);

    std::vector<Rest> rests_;
    engine::Vec3 cameraRest_{0};
    float placedFor_ = 0;
};

}  // namespace content
