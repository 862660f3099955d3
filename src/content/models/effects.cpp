/*
 * Sets up the particle systems used for rewards, breakage and speed. Each function adds a system,
 * fills in its numbers and returns it, so that a caller can adjust it further or play it.
 * `AddBlueChunks` does just that with `AddBurst`. All but the speed lines sit on the object they
 * are given.
 */
#include "content/models/effects.h"

#include "content/models/parts/kit.h"

namespace content {
using namespace models;

ParticleSystem& AddAbsorbSparkle(SceneObject& object) {
    ParticleSystem& sparkle = object.Add<ParticleSystem>();
    sparkle.burst = 7;
    sparkle.colors = {kGold, Rgb(0xffe14d), Rgb(0x4fc3ff)};
    sparkle.lifetime = {0.3f, 0.5f};
    sparkle.size = {0.07f, 0.13f};
    sparkle.area = {0.3f, 0.2f, 0};
    sparkle.direction = {0, 1, 0.6f};
    sparkle.spread = 80;
    sparkle.speed = {1.2f, 2.2f};
    sparkle.drag = 5;
    sparkle.localSpace = true;
    return sparkle;
}

// Starts from a full burst and tones it down: 6 chips in place of 26, smaller, and thrown straight
// up.
ParticleSystem& AddBlueChunks(SceneObject& object) {
    ParticleSystem& chips = AddBurst(object, kBlue, {0.2f, 0.15f, 0.05f});
    chips.burst = 6;
    chips.size = {0.035f, 0.06f};
    chips.direction = kUp;
    return chips;
}

ParticleSystem& AddBurst(SceneObject& object, Color color, Vec3 size) {
    ParticleSystem& chips = object.Add<ParticleSystem>();
    chips.shape = ParticleShape::Chunk;
    chips.burst = 26;
    // The plain colour fills two of the four entries, so the lighter and darker shades stay
    // accents.
    chips.colors = {color, color, Lighter(color, 0.45f), Darker(color, 0.15f)};
    chips.lifetime = {0.55f, 0.85f};
    chips.size = {0.05f, 0.11f};
    chips.area = size;
    chips.direction = {0, 1, 0.8f};
    chips.spread = 55;
    chips.speed = {1.6f, 3.2f};
    chips.gravity = 7;
    return chips;
}

// A burst of 90 and a rate of 60 over a duration of 1 make about 150 pieces in all.
ParticleSystem& AddConfetti(SceneObject& object) {
    ParticleSystem& confetti = object.Add<ParticleSystem>();
    confetti.playOnEnable = true;
    confetti.shape = ParticleShape::Confetti;
    confetti.burst = 90;
    confetti.rate = 60;
    confetti.duration = 1;
    confetti.colors = {kRed, kGold, kGreen, kBlue, kPurple, Rgb(0xff7fc4)};
    confetti.lifetime = {1.3f, 2};
    confetti.size = {0.055f, 0.09f};
    confetti.area = {1.6f, 0.2f, 0.8f};
    confetti.direction = {0, 1, 0.25f};
    confetti.spread = 35;
    confetti.speed = {2.5f, 5.5f};
    confetti.gravity = 2.6f;
    confetti.drag = 2.8f;
    confetti.localSpace = true;
    return confetti;
}

ParticleSystem& AddSpeedLines(SceneObject& object) {
    // The streaks start 2.8 ahead and fly back. The fastest and longest lived cover 5.5 * 0.32 =
    // 1.76, so they die about 1 short of the parent's origin. A longer life or a higher speed
    // would carry them through the camera.
    ParticleSystem& lines = object.AddChild("Speed lines", kForward * 2.8f).Add<ParticleSystem>();
    lines.shape = ParticleShape::Streak;
    lines.rate = 90;
    lines.colors = {kWhite, Rgb(0x4fb4ff, 0.8f), Rgb(0x8fd8ff)};
    lines.lifetime = {0.25f, 0.32f};
    lines.size = {0.014f, 0.022f};
    lines.stretch = 50;
    lines.area = {1.5f, 2.4f, 0.3f};
    lines.direction = -kForward;
    lines.spread = 0;
    lines.speed = {4, 5.5f};
    lines.localSpace = true;
    return lines;
}

}  // namespace content
