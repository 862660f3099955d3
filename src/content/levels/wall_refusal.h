#pragma once

#include "engine/render/label_3d.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class GlassWallObstacle;

namespace content {

/// A wall too strong for the runner answers the runner that bounces off it: the glass cracks where it was
/// struck, and the strength that was wanting swells, reddens and shakes its head.
class WallRefusal : public engine::Component {
public:
    engine::Ref<GlassWallObstacle> wall;
    engine::Ref<engine::Label3D> label;
    /// Switched off until the wall is struck; it is then put where the runner struck it.
    engine::Ref<engine::SceneObject> crack;

    /// When the runner that bounced did so off this wall.
    void OnWallHit();

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float age_ = -1;
    engine::Color restColor_{1};
    engine::Color restOutline_{0};
    float restHeight_ = 0;
    engine::Vec3 restPlace_{0};
};

/// The wall's crack, switched off, and its answer to a runner too small for it.
void AddWallRefusal(engine::SceneObject& object, GlassWallObstacle& wall, engine::Label3D& label);

}  // namespace content
