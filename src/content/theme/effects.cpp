/*
 * Adds looping motion and particle effects to interface elements. A loop is an `Animator` with one
 * clip whose pose function gets the point in the loop; the poses here write an absolute rotation
 * or scale, so nothing builds up from turn to turn. The particle functions create an element and
 * set its numbers; coins and confetti wait to be played, while sparkles start by themselves.
 */
#include "content/theme/effects.h"

#include <cmath>

#include "content/theme/panels.h"

namespace content {
namespace {

using engine::ParticleImage;
using engine::SceneObject;

constexpr float kRayTurnSeconds = 24;
constexpr float kPulseSeconds = 1.1f;

}  // namespace

engine::Animator& AddLoop(SceneObject& element, float seconds,
                          std::function<void(SceneObject&, float)> pose) {
    auto& animator = element.Add<engine::Animator>();
    animator.clips = {{.seconds = seconds, .pose = std::move(pose)}};
    return animator;
}

float Swell(float turn) {
    // A cosine turned over and halved: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0
    // again. Value and slope agree at both ends, so a loop has no visible seam.
    return (1 - std::cos(engine::radians(360 * turn))) / 2;
}

engine::Image& AddRays(SceneObject& parent, const Place& place, engine::Color color) {
    engine::Image& rays = AddImage(parent, place, engine::Sprite("ui/rays"), color);
    AddLoop(rays.Object(), kRayTurnSeconds, [](SceneObject& object, float turn) {
        // A whole turn per loop ends at the angle it began with, so the restart does not show.
        object.SetLocalRotation(engine::FromEuler({0, 0, -360 * turn}));
    });
    return rays;
}

void AddPulse(SceneObject& element, float swell) {
    AddLoop(element, kPulseSeconds, [swell](SceneObject& object, float turn) {
        // The scale is set outright, not multiplied in: a swell of 0.06 runs from 1 to 1.06 and
        // back, whatever scale the element had before.
        object.SetLocalScale(engine::Vec3{1 + swell * Swell(turn)});
    });
}

ParticleImage& AddCoinShower(SceneObject& parent, const Place& place, SceneObject* attractor) {
    auto& coins = AddRect(parent, "Coins", place).Add<ParticleImage>();
    coins.attractor = attractor;
    coins.sprite = Icon("cash");
    coins.count = 16;
    coins.burstSeconds = 0.25f;
    coins.lifetime = {0.8f, 1.05f};
    coins.speed = {500, 1300};
    coins.drag = 4;
    coins.size = {76, 100};
    return coins;
}

ParticleImage& AddConfettiBurst(SceneObject& parent, const Place& place) {
    auto& confetti = AddRect(parent, "Confetti", place).Add<ParticleImage>();
    confetti.colors = {colors::kGold, colors::kRed,    colors::kGreen,
                       colors::kBlue, colors::kPurple, engine::kWhite};
    confetti.count = 90;
    confetti.burstSeconds = 0.2f;
    confetti.lifetime = {1.8f, 3};
    confetti.speed = {700, 2400};
    confetti.spread = 130;
    confetti.gravity = 1100;
    confetti.drag = 2.4f;
    confetti.size = {22, 38};
    confetti.aspect = 0.55f;
    confetti.spin = {-420, 420};
    return confetti;
}

ParticleImage& AddSparkles(SceneObject& parent, const Place& place) {
    auto& sparkles = AddRect(parent, "Sparkles", place).Add<ParticleImage>();
    sparkles.playOnEnable = true;
    sparkles.sprite = engine::Sprite("ui/sparkle");
    sparkles.colors = {engine::kWhite, colors::kGold};
    sparkles.count = 0;
    sparkles.rate = 6;
    sparkles.lifetime = {0.7f, 1.2f};
    sparkles.speed = {0, 30};
    sparkles.size = {36, 76};
    // Growing and shrinking take up the whole life between them, so a star does not linger at full
    // size.
    sparkles.growShare = 0.4f;
    sparkles.shrinkShare = 0.6f;
    return sparkles;
}

}  // namespace content
