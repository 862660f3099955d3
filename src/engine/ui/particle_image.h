#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Particles drawn in the UI, from its rectangle.
class ParticleImage : public Component {
public:
    /// Plays whenever its object is switched on.
    bool playOnEnable = false;
    /// Particles fly to this element, when there is one.
    Ref<SceneObject> attractor;

    Signal<> onPlay;
    /// Once for each particle that reaches the attractor or ends its life.
    Signal<> onParticleFinished;
    Signal<> onLastParticleFinished;

    void Play();
    void Stop();
};

}  // namespace engine
