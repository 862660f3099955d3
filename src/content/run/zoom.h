#pragma once

#include "engine/render/camera.h"

class NumberBehaviour;

namespace content {

/// A point of the world in the camera's own space: x to the right, y up, z into the picture.
engine::Vec3 SeenFrom(const engine::Camera& camera, engine::Vec3 point);

/// Keeps the view as tight as it can be with the whole runner in it: wide enough for its digits anywhere
/// between the corners, and wider still while it strays beyond them or falls.
class Zoom : public engine::Component {
public:
    /// In degrees.
    static constexpr float kTightestView = 41;
    static constexpr float kWidestView = 78;

    engine::Ref<engine::Camera> camera;
    engine::Ref<NumberBehaviour> runner;

protected:
    void OnLateUpdate() override;

private:
    float WantedView() const;
    /// A window taller than 9:16 shows more of the way ahead than of the track behind the runner.
    float RiseInTallWindow() const;
};

}  // namespace content
