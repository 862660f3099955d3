/*
 * Emits particles and works out where each one is from its age alone. `Play` emits a burst and
 * starts the steady flow that `OnUpdate` keeps up; both go through `Emit`, which stores what
 * `Roll` has drawn at random. A stored birth is not changed afterwards: `Aged` computes position,
 * speed, angle and fading from it on demand. Births sit in a ring of slots whose size is set in
 * `OnCreate`, so that has to run before anything is emitted.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How many bursts may be in the air together.
constexpr int kOverlappingBursts = 3;
/// The shares of a lifetime in which a particle comes and goes.
constexpr float kAppearing = 0.08f;
constexpr float kVanishing = 0.4f;
constexpr float kTumbleRadiansPerSecond = 9;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

double Now() {
    return Clock::Get().Now();
}

}  // namespace

void ParticleSystem::OnCreate() {
    // A burst of 10, a rate of 20 and a longest life of 1.5 seconds reserve 30 + 30 + 1 = 61
    // slots. The last 1 keeps the ring from having no slots when burst and rate are both 0.
    births_.reserve(burst * kOverlappingBursts + static_cast<int>(std::ceil(rate * lifetime.max)) + 1);
    dice_ = Dice(Clock::Get().FrameNumber() * 1000 + AllLive().size());
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    births_.clear();
    // Has to go back together with the births, as `Emit` appends only when the next slot equals
    // their number. Clearing keeps the capacity, and so the ring's size.
    nextSlot_ = 0;
    lastDeath_ = 0;
}

void ParticleSystem::Play() {
    if (!IsLive()) return;
    Emit(burst);
    emitting_ = rate > 0;
    secondsEmitted_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

bool ParticleSystem::IsPlaying() const {
    return emitting_ || Now() < lastDeath_;
}

void ParticleSystem::OnUpdate() {
    if (rate <= 0) return Component::OnUpdate();
    if (!emitting_) return;
    const float seconds = Clock::Get().FrameTime();
    owed_ += rate * seconds;
    // The fraction is carried over: at a rate of 50 and 60 frames a second, 0.83 gives none, then
    // 1.67 gives one and leaves 0.67.
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
    secondsEmitted_ += seconds;
    if (duration > 0 && secondsEmitted_ >= duration) Stop();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Birth birth = Roll();
        lastDeath_ = std::max(lastDeath_, birth.time + birth.lifetime);
        // Grows the list until the ring is full; from then on the oldest birth is overwritten,
        // even if it is still alive.
        if (nextSlot_ == births_.size()) births_.emplace_back();
        births_[nextSlot_] = birth;
        nextSlot_ = (nextSlot_ + 1) % births_.capacity();
    }
}

ParticleSystem::Birth ParticleSystem::Roll() {
    const auto roll = [this](Between range) { return dice_.Range(range.min, range.max); };
    const Between half{-0.5f, 0.5f};
    // Taken at birth, so turning the object later does not turn particles already in the air.
    const Quat turn = Object().Rotation();
    const Vec3 origin = localSpace ? Vec3{0} : Object().Position();
    const Particle particle{
        .position = origin + turn * (area * Vec3{roll(half), roll(half), roll(half)}),
        .velocity = turn * RollDirection(direction, spread) * roll(speed),
        .color = colors.empty() ? kWhite : colors[dice_.Range(0, static_cast<int>(colors.size()))],
        .size = roll(size),
        .axis = RollDirection(kUp, 180),
        .angle = roll({0, kFullTurn}),
    };
    return {particle, Now(), roll(lifetime)};
}

Vec3 ParticleSystem::RollDirection(Vec3 around, float degrees) {
    const Vec3 axis = Normalized(around);
    // An axis close to vertical would make the cross product with up nearly zero, so right stands
    // in.
    const Vec3 side = Normalized(cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    // An even draw of the cosine spreads directions evenly over the cone's cap: 60 degrees draws
    // from 0.5 to 1, and 180 covers the whole sphere.
    const float along = dice_.Range(std::cos(radians(degrees)), 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float angle = dice_.Range(0.0f, kFullTurn);
    return axis * along + (side * std::cos(angle) + cross(axis, side) * std::sin(angle)) * across;
}

bool ParticleSystem::IsAlive(const Birth& birth) {
    return Now() < birth.time + birth.lifetime;
}

ParticleSystem::Particle ParticleSystem::Aged(const Birth& birth) const {
    const float age = static_cast<float>(Now() - birth.time);
    // The closed form of motion under gravity with a drag in proportion to the speed.
    const bool dragged = drag > 0.01f;
    const float kept = dragged ? std::exp(-drag * age) : 1;
    // Without drag this is plain time, which also avoids dividing by zero. With a drag of 2 at age
    // 1, kept is 0.135, coasted 0.432 and fallen 0.284.
    const float coasted = dragged ? (1 - kept) / drag : age;
    const float fallen = dragged ? (age - coasted) / drag : age * age / 2;

    Particle particle = birth.particle;
    // Needs the velocity at birth, so it comes before the velocity is aged.
    particle.position += particle.velocity * coasted - kUp * (gravity * fallen);
    if (localSpace) particle.position += Object().Position();
    particle.velocity = particle.velocity * kept - kUp * (gravity * coasted);
    particle.angle += kTumbleRadiansPerSecond * age;

    const float lived = age / birth.lifetime;
    // In a life of 2 seconds, presence is 0.5 at 0.08 seconds and again at 1.6. Streaks fade by
    // alpha, other shapes by size.
    const float presence = Clamp01(std::min(lived / kAppearing, (1 - lived) / kVanishing));
    (shape == ParticleShape::Streak ? particle.color.a : particle.size) *= presence;
    return particle;
}

}  // namespace engine
