#include "content/levels/floors.h"

#include "content/models/track.h"
#include "gameplay/layers.h"
#include "gameplay/track/fall_triggers.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// A rail's collider is so thick that no swipe carries the runner through it, and so tall that no jump does.
constexpr float kGuardWidth = 4;
constexpr float kGuardHeight = 6;
/// It begins as a funnel, which steers a runner that hangs over an open edge back in instead of stopping it.
constexpr float kFunnelWidth = 0.3f;
constexpr float kFunnelLength = 1;
/// Deeper than a hard landing sinks in, and too deep to climb back from.
constexpr float kStopDepth = 0.35f;
/// How far the fall triggers reach beyond the track, on every side.
constexpr float kFallMargin = 40;

SceneObject& AddSlab(const Site& site, std::string name, const Floor& floor) {
    SceneObject& slab = site.root.AddChild(std::move(name), {floor.x, 0, floor.z});
    slab.tag = tags::kGround;
    slab.layer = layers::kGround;
    slab.Add<engine::BoxCollider>(Vec3{floor.width, kTrackThickness, floor.length},
                                  Vec3{0, -kTrackThickness, floor.length} / 2.0f);
    return slab;
}

void AddGuard(SceneObject& slab, const Floor& floor, float side) {
    const engine::Vec2 outline[] = {{0, 0},
                                    {0, floor.length},
                                    {kGuardWidth, floor.length},
                                    {kGuardWidth, -kFunnelLength},
                                    {kFunnelWidth, -kFunnelLength}};
    const auto corners = std::make_shared<std::vector<Vec3>>();
    for (const engine::Vec2& corner : outline) {
        for (const float y : {0.0f, kGuardHeight}) corners->emplace_back(side * corner.x, y, corner.y);
    }
    slab.AddChild("Rail", {side * floor.width / 2, 0, 0}).Add<engine::ConvexCollider>(corners);
}

SceneObject& AddSheet(const Site& site, std::string name, float depth, float length) {
    const Vec3 size{2 * kFallMargin, 1, length + 2 * kFallMargin};
    SceneObject& sheet = site.root.AddChild(std::move(name), {0, -depth - size.y, length / 2});
    AddTrigger(sheet, size);
    return sheet;
}

}  // namespace

void AddGround(const Site& site, const Floor& floor) {
    SceneObject& slab = AddSlab(site, "Ground", floor);
    DressTrack(slab, site.palette, {floor.width, floor.length, floor.leftRail, floor.rightRail});
    if (floor.leftRail) AddGuard(slab, floor, -1);
    if (floor.rightRail) AddGuard(slab, floor, 1);
}

SceneObject& AddBridge(const Site& site, const Floor& floor) {
    SceneObject& slab = AddSlab(site, "Bridge", floor);
    DressBridge(slab, site.palette, floor.width, floor.length);
    return slab;
}

void AddFallTriggers(const Site& site, float length) {
    AddSheet(site, "Stop Trigger", kStopDepth, length).Add<DropdownTrigger>();
    AddSheet(site, "Fall Trigger", kFatalDepth, length).Add<LevelFailTrigger>().cameraShakeFeedBack =
        site.shake;
}

}  // namespace content
