#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Particles drawn in the UI, born anywhere in its rectangle. Lengths are canvas units and angles degrees.
class ParticleImage : public Component {
public:
    /// Each particle draws its own value from the span.
    struct Span {
        float min = 0;
        float max = 0;
    };

    struct Particle {
        /// In the emitter's own space.
        Vec2 position;
        float size = 0;
        float angle = 0;
        Color color;

        /// Where it would be without the attractor's pull.
        Vec2 freePosition;
        Vec2 velocity;
        float fullSize = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    /// Plays whenever its object is switched on.
    bool playOnEnable = false;
    /// Particles fly to this element, when there is one, and reach it as their life ends.
    Ref<SceneObject> attractor;

    /// Without one, particles are plain rectangles.
    Sprite sprite;
    /// Each particle takes one of them; white when there are none.
    std::vector<Color> colors;
    /// How many a `Play` lets out, evenly over `burstSeconds`.
    int count = 12;
    float burstSeconds = 0;
    /// How many more each second, from `Play` until `Stop`.
    float rate = 0;

    Span lifetime{0.9f, 1.1f};
    Span speed{300, 800};
    /// Anticlockwise from the right, and the whole width of the fan about it.
    float direction = 90;
    float spread = 360;
    /// Pulls down.
    float gravity = 0;
    /// How quickly the air slows them, per second.
    float drag = 0;
    Span size{60, 80};
    /// Height over width.
    float aspect = 1;
    /// Degrees a second. Particles that spin also begin at any angle.
    Span spin;
    /// The shares of its life over which a particle grows from nothing and, with no attractor, shrinks away.
    float growShare = 0.12f;
    float shrinkShare = 0.3f;

    Signal<> onPlay;
    /// Once for each particle that reaches the attractor or ends its life.
    Signal<> onParticleFinished;
    Signal<> onLastParticleFinished;

    void Play();
    /// Lets no more out; those in the air live on.
    void Stop();
    const std::vector<Particle>& Particles() const { return particles_; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool IsEmitting() const { return burstLeft_ > 0 || streaming_; }
    void EmitDue(float seconds);
    Particle NewParticle(Vec2 position);
    void Advance(Particle& particle, float seconds, const Vec2* goal) const;
    float Roll(Span span) { return dice_.Range(span.min, span.max); }

    Dice dice_{1};
    std::vector<Particle> particles_;
    int burstLeft_ = 0;
    bool streaming_ = false;
    /// Particles that are due, with the fraction left over from the last frame.
    float due_ = 0;
};

}  // namespace engine
