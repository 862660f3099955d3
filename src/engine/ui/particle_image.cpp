/*
 * Runs an emitter's particles from birth to end. `Play` sets up a burst and a stream, and each
 * update then lets out what is due, moves every particle, removes those whose life is over and
 * only then signals. New particles are moved in the same update, which is what gives them their
 * position and size. `Stop` ends the supply but leaves the particles to finish, while disabling
 * clears them without a finish signal.
 */
#include "engine/ui/particle_image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// The share of its life for which a particle flies freely before the attractor begins to pull.
constexpr float kFreeShare = 0.3f;
constexpr float kSizeAtAttractor = 0.7f;

// A length of 0 gives 1 at once, so a grow share of 0 means full size from birth.
float Ramp(float value, float length) {
    return length > 0 ? Clamp01(value / length) : 1;
}

/// The centre of the attractor in the emitter's own space.
std::optional<Vec2> GoalFor(const SceneObject& emitter, const SceneObject* attractor) {
    // With no attractor, or when either object has no UI element, there is no goal and particles
    // fly freely to their end.
    if (!attractor) return std::nullopt;
    const auto from = UiElement::Of(emitter);
    const auto to = UiElement::Of(*attractor);
    return from && to ? from->transform.FromWindow(to->WindowCenter()) : std::nullopt;
}

}  // namespace

void ParticleImage::Play() {
    // Seeded by its name too, so that emitters started together do not move in step.
    dice_ = Dice{std::hash<std::string>{}(Object().name) +
                 static_cast<std::uint64_t>(Clock::Get().FrameNumber())};
    burstLeft_ = count;
    streaming_ = rate > 0;
    // Starting at 1 lets the first particle out in the next update, where a rate of 2 would
    // otherwise wait half a second.
    due_ = 1;
    particles_.reserve(static_cast<std::size_t>(count + 2 + static_cast<int>(rate * lifetime.max)));
    // Emitted last, so a listener that calls `Stop` has the final word.
    onPlay.Emit();
}

void ParticleImage::Stop() {
    burstLeft_ = 0;
    streaming_ = false;
}

void ParticleImage::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleImage::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleImage::OnUpdate() {
    if (particles_.empty() && !IsEmitting()) return;
    const float seconds = Clock::Get().FrameTime();
    EmitDue(seconds);
    // Worked out anew in each update, so particles follow an attractor that moves.
    const auto goal = GoalFor(Object(), attractor);
    for (Particle& particle : particles_) Advance(particle, seconds, goal ? &*goal : nullptr);

    const auto finished =
        std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
    // Settled before any listener runs, since one might call `Play` and start emitting again.
    const bool wereLast = finished > 0 && particles_.empty() && !IsEmitting();
    for (std::size_t i = 0; i < finished; ++i) onParticleFinished.Emit();
    if (wereLast) onLastParticleFinished.Emit();
}

void ParticleImage::EmitDue(float seconds) {
    if (burstLeft_ > 0) {
        const auto burst = static_cast<float>(count);
        // A burst of 12 over 0.5 seconds adds 0.4 at each frame of 1/60 second. The rate adds
        // nothing until the burst is out.
        due_ = burstSeconds > 0 ? due_ + burst * seconds / burstSeconds : burst;
    } else {
        due_ += rate * seconds;
    }
    if (due_ < 1 || !IsEmitting()) return;
    const UiElement area = UiElement::Of(Object()).value_or(UiElement{});
    // With 2.4 due, two are let out and 0.4 is carried to the next frame.
    for (; due_ >= 1 && IsEmitting(); --due_) {
        burstLeft_ = std::max(burstLeft_ - 1, 0);
        particles_.push_back(NewParticle({Roll({area.min.x, area.max.x}), Roll({area.min.y, area.max.y})}));
    }
}

ParticleImage::Particle ParticleImage::NewParticle(Vec2 position) {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const float heading = radians(direction + Roll({-spread / 2, spread / 2}));
    const bool spins = spin.min != 0 || spin.max != 0;
    return {.angle = spins ? Roll({0, 360}) : 0,
            .color = colors.empty() ? kWhite : colors[dice_.Range(0, static_cast<int>(colors.size()))],
            .freePosition = position,
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * Roll(speed),
            .fullSize = Roll(size),
            .spin = Roll(spin),
            .lifetime = Roll(lifetime)};
}

void ParticleImage::Advance(Particle& particle, float seconds, const Vec2* goal) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // The exponential makes the slowing the same however the time is split into frames.
    particle.velocity *= std::exp(-drag * seconds);
    particle.freePosition += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;

    const float life = Ramp(particle.age, particle.lifetime);
    // Squared for a gentle start: at 0.65 of its life the pull is 0.5 * 0.5 = 0.25, and at the end
    // it is 1, right on the goal. The free flight is kept apart, so the pull does not alter the
    // velocity.
    const float pull = std::pow(Ramp(life - kFreeShare, 1 - kFreeShare), 2.0f);
    const float ending = goal ? mix(1.0f, kSizeAtAttractor, pull) : Ramp(1 - life, shrinkShare);
    particle.position = goal ? mix(particle.freePosition, *goal, pull) : particle.freePosition;
    particle.size = particle.fullSize * Ramp(life, growShare) * ending;
}

}  // namespace engine
