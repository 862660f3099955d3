#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/level_plan.h"
#include "engine/base/ambient.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"

namespace content {

/// The levels in playing order, read once.
class Levels : public engine::Ambient<Levels> {
public:
    /// Reads the list at that path, or the game's own when it is empty, and the level files beside it. Throws
    /// `FatalError` with the file, the entry and the reason of the first mistake.
    explicit Levels(const std::string& listPath = {});

    const std::vector<LevelPlan>& Plans() const { return plans_; }
    /// The level, counted from 1, that the list asks to play whatever the progress.
    std::optional<int> SpecificLevel() const { return specificLevel_; }

    /// Adds a root for each level, switched off. A root builds its track and paints the camera's sky when it
    /// is first switched on.
    std::vector<engine::SceneObject*> AddRoots(engine::SceneObject& parent, engine::Camera& camera,
                                               engine::CameraShake& shake) const;

private:
    std::vector<LevelPlan> plans_;
    std::optional<int> specificLevel_;
    engine::Resources resources_;
};

}  // namespace content
