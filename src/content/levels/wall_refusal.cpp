/*
 * Makes a glass wall react when a runner whose number is below the wall's bounces off it.
 * `AddWallRefusal` ties the component to its wall, label and crack and listens for the bounce;
 * `OnWallHit` decides whether this wall was the one struck and sets `age_` to 0; `OnLateUpdate`
 * then plays the label's animation from `age_`. A negative `age_` means that nothing is playing.
 */
#include "content/levels/wall_refusal.h"

#include <cmath>
#include <numbers>

#include "content/models/obstacles.h"
#include "content/screens/wiring.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/glass_wall_obstacle.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kSeconds = 0.9f;
/// How near the runner must be, along the track, for the bounce to have been off this wall.
constexpr float kStruckWithin = 1.2f;
constexpr float kSwell = 0.45f;
constexpr float kShakeWidth = 0.06f;
constexpr float kShakesPerSecond = 9;
const engine::Color kWanting = engine::Rgb(0xff3347);
const engine::Color kWantingOutline = engine::Rgb(0x5c0610);

}  // namespace

// Each frame is worked out from these values and not from the last frame, so a second hit halfway
// through restarts the animation without the label drifting.
void WallRefusal::OnStart() {
    restColor_ = label->color;
    restOutline_ = label->outlineColor;
    restHeight_ = label->height;
    restPlace_ = label->Object().LocalPosition();
}

void WallRefusal::OnWallHit() {
    const auto* runner = engine::World::Get().FindActive<PlayerMovement>();
    if (!runner || NumberBehaviour::CurrentNumber >= wall->value) return;
    const Vec3 struck = runner->Object().Position();
    // The handler is told of no particular wall, so distance along z picks it out.
    if (std::abs(struck.z - Object().Position().z) > kStruckWithin) return;
    age_ = 0;
    crack->SetActive(true);
    const Vec3 rest = crack->LocalPosition();
    crack->SetLocalPosition({struck.x - Object().Position().x, rest.y, rest.z});
}

void WallRefusal::OnLateUpdate() {
    if (age_ < 0) return;
    age_ += engine::Clock::Get().FrameTime();
    const float left = engine::Clamp01(1 - age_ / kSeconds);
    const float swell = std::sin(engine::Clamp01(age_ / kSeconds) * std::numbers::pi_v<float>);
    label->height = restHeight_ * (1 + kSwell * swell);
    // The red holds until a third of the time is left, at 0.6 s, and fades over the last 0.3 s.
    label->color = engine::mix(restColor_, kWanting, std::min(1.0f, 3 * left));
    label->outlineColor = engine::mix(restOutline_, kWantingOutline, std::min(1.0f, 3 * left));
    const float shake =
        std::sin(age_ * kShakesPerSecond * 2 * std::numbers::pi_v<float>) * kShakeWidth * left;
    label->Object().SetLocalPosition(restPlace_ + engine::kRight * shake);
    // `left` is clamped, so it does reach 0, and that frame has already put the label back at
    // rest.
    if (left == 0) age_ = -1;
}

void AddWallRefusal(engine::SceneObject& object, GlassWallObstacle& wall, engine::Label3D& label) {
    auto& refusal = object.Add<WallRefusal>();
    refusal.wall = wall;
    refusal.label = label;
    refusal.crack = DressWallCrack(object);
    WhenRaised<NonBreakableWallHitEvent>(object, [&refusal] { refusal.OnWallHit(); });
}

}  // namespace content
