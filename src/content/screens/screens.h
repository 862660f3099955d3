#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct RunParts;

/// Lays out and wires every screen of the run's scene.
void BuildScreens(engine::SceneObject& scene, const RunParts& run);

}  // namespace content
