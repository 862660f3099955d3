#pragma once

#include "engine/base/math.h"
#include "engine/scene/listed.h"

namespace engine {

/// Emits particles into the world from its object's position.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    /// Plays whenever its object is switched on.
    bool playOnEnable = false;

    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop();
    bool IsPlaying() const;
};

}  // namespace engine
