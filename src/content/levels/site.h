#pragma once

#include "content/levels/level_plan.h"
#include "content/models/palette.h"
#include "content/sound.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace content {

/// A level under construction.
struct Site {
    engine::SceneObject& root;
    const LevelPlan& plan;
    const Palette& palette;
    engine::CameraShake& shake;

    /// An empty object at the entry's place. If the entry slides, so does the object.
    engine::SceneObject& Place(std::string name, const Entry& entry) const;
};

/// A trigger box that stands on the object's origin.
engine::BoxCollider& AddTrigger(engine::SceneObject& object, engine::Vec3 size);
/// A trigger that the runner can neither steer round nor jump.
void AddCurtain(engine::SceneObject& object);

}  // namespace content
