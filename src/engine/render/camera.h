#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/listed.h"

namespace engine {

/// Looks along its object's +z. The live camera draws the world; with none, only the UI is drawn.
class Camera : public Listed<Camera> {
public:
    /// The vertical angle of a 9:16 picture. Any other window shows all of that picture, centred, and more.
    float fieldOfView = 60;
    float nearDistance = 0.1f;
    float farDistance = 60;
    /// One bit for each layer that it sees.
    std::uint32_t layers = ~0u;

    Color skyTop{0.35f, 0.65f, 1, 1};
    Color skyBottom{0.85f, 0.95f, 1, 1};
    /// Lights the sky where the way along +z vanishes, as strongly as its alpha says.
    Color skyGlow{0};
    /// Things fade into the sky between these distances.
    float hazeStart = 15;
    float hazeEnd = 40;
};

/// Shakes its object, which holds the camera, about its local origin.
class CameraShake : public Component {
public:
    float strength = 0.06f;
    float seconds = 0.35f;

    void Play();

protected:
    void OnLateUpdate() override;

private:
    float secondsLeft_ = 0;
};

}  // namespace engine
