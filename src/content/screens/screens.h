#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct RunParts;

/// Lays out and wires every screen of the run's scene, and its music.
void BuildScreens(engine::SceneObject& scene, const RunParts& run);

}  // namespace content
