#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct Run;

/// Lays out and wires every screen of the run's scene.
void BuildScreens(engine::SceneObject& scene, const Run& run);

}  // namespace content
