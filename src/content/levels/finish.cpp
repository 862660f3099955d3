/*
 * Lays out the end of a level beyond `finishZ`: the line, the glass walls in the order of the
 * plan, the podium, and one floor under them. `AddFinish` walks a z forward from piece to piece,
 * and the place of a wall in the row sets its sound and the speed it gives. The z where the floor
 * ends goes back to the caller.
 */
#include "content/levels/finish.h"

#include <algorithm>
#include <string>

#include "content/levels/floors.h"
#include "content/levels/wall_refusal.h"
#include "content/models/markers.h"
#include "content/models/obstacles.h"
#include "content/run/blast.h"
#include "engine/render/camera.h"
#include "engine/tween/pose_tweens.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/breakables/mesh_breaker.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/glass_wall_obstacle.h"
#include "gameplay/track/markers.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Distances along the track.
constexpr float kLineUpDistance = 1.6f;
// Measured from the finish line, which leaves 1.4 between the line-up point and the first wall.
constexpr float kFirstWallDistance = 3;
/// Far enough apart that the next wall's strength stands clear above this one's.
constexpr float kWallSpacing = 2.1f;
constexpr float kPodiumDistance = 1;
constexpr float kRunOff = 2;
/// The probe meets the end point this far ahead, which leaves the runner in the middle of the podium.
constexpr float kProbeReach = 0.25f;

constexpr float kWallWidth = 1.9f;
constexpr Blast kWallBlast{.force = 5.5f, .radius = 3, .depth = 0.35f};
/// Each wall that breaks sends the runner on a little faster.
constexpr float kSpeedAtLine = 2.4f;
// The first wall gives 2.4, the second 2.6, and the tenth reaches the top speed of 4.2, where it
// stays.
constexpr float kSpeedPerWall = 0.2f;
constexpr float kTopSpeed = 4.2f;

/// Each three walls break a step higher, so that a row of them climbs.
std::string GlassSound(int place) {
    constexpr const char* kSounds[] = {"glass", "glass_2", "glass_3"};
    // Places 0 to 2 use the first sound, 3 to 5 the second, and later ones the third, however long
    // the row is.
    return kSounds[std::min(place / 3, 2)];
}

void AddFinishLine(const Site& site, float width) {
    SceneObject& object = site.root.AddChild("Finish Line", {0, 0, site.plan.finishZ});
    DressFinishLine(object, site.palette, width);
    AddCurtain(object);
    auto& line = object.Add<FinishLine>();
    line.finishLineTransform = object.AddChild("Line-Up", {0, kRunnerStart.y, kLineUpDistance});
    line._playerSpeedToIncrease = kSpeedAtLine;
}

void AddGlassWall(const Site& site, int place, int strength, float z) {
    SceneObject& object = site.root.AddChild("Glass Wall", {0, 0, z});
    engine::Label3D& label = DressGlassWall(object, place, kWallWidth);
    AddTrigger(object, {kWallWidth, kGlassWallHeight, kGlassWallDepth});
    AddSound(object, GlassSound(place));
    // Takes the colour of the wall's own material, so the wall must be dressed before this.
    AddBlast(object, kWallBlast, object.Require<engine::MeshRenderer>().material->color,
             {kWallWidth, kGlassWallHeight, kGlassWallDepth});
    // The breaker is looked up here and not added, so it must already be on the object.
    object.Require<MeshBreaker>().onBreak.Connect(&site.shake, &engine::CameraShake::Play);
    object.Add<engine::HapticSource>().clip = {{1, 0.8f, 0.04f}, {0.4f, 0.3f, 0.1f}};
    auto& wall = object.Add<GlassWallObstacle>();
    wall.value = strength;
    wall.textMeshPro = label;
    wall.increasePlayerSpeed = std::min(kSpeedAtLine + kSpeedPerWall * static_cast<float>(place), kTopSpeed);
    AddWallRefusal(object, wall, label);
}

void AddEndPoint(const Site& site, float z) {
    SceneObject& podium = site.root.AddChild("Podium", {0, 0, z});
    SceneObject& trophy = DressPodium(podium, site.palette);
    trophy.Add<engine::TweenAnimation>().makeTween = [](SceneObject& object) {
        // The height is read when the tween is made, not when the podium is built. Six loops of a
        // quarter second are three hops up and back, so the trophy ends where it began.
        return engine::tween::MoveLocalY(object, object.LocalPosition().y + 0.35f, 0.25f)
            .SetLoops(6, engine::LoopType::Yoyo);
    };
    SceneObject& object = podium.AddChild("End Point", {0, 0, kProbeReach});
    AddCurtain(object);
    auto& end = object.Add<EndPoint>();
    end.jumpPoint = trophy;
    end.jumpEndPoint = podium;
}

}  // namespace

float AddFinish(const Site& site) {
    const LevelPlan& plan = site.plan;
    // The plan must have a floor at the finish, as the result is used without a check. The minimum
    // of 2 keeps the floor wider than the walls, which are 1.9.
    const float width = std::max(plan.FloorAtFinish()->width, 2.0f);
    AddFinishLine(site, width);

    // With the finish at 100 and three walls, they stand at 103, 105.1 and 107.2, the podium at
    // 110.3, and the floor ends at 112.3. Without walls the podium is at 104.
    float z = plan.finishZ + kFirstWallDistance;
    int place = 0;
    for (const int strength : plan.walls) {
        AddGlassWall(site, place++, strength, z);
        z += kWallSpacing;
    }
    AddEndPoint(site, z + kPodiumDistance);

    const float end = z + kPodiumDistance + kRunOff;
    // Added last because its length depends on how many walls there were. It starts at the finish
    // line and has a rail on both sides.
    AddGround(site, {0, plan.finishZ, width, end - plan.finishZ, true, true});
    return end;
}

}  // namespace content
