/*
 * Dresses flags, boxes, glass walls, red blocks and saws. Flags, boxes and walls put a
 * `LeadRenderer` on the object itself and list their other visible parts as its followers, so
 * gameplay has one renderer to switch off. Bursts are left out of the followers, since they play
 * when the rest has gone. Glass walls also carry their shards from the start, as the pane's
 * `remains`. Saws use child parts instead, so that the blade can turn by itself.
 */
#include "content/models/obstacles.h"

#include "content/models/effects.h"
#include "content/models/parts/broken.h"
#include "content/models/parts/lead_renderer.h"
#include "content/models/parts/obstacle_shapes.h"

namespace content {
using namespace models;
namespace {

constexpr float kBannerWave = 0.05f;
constexpr float kSawHubHeight = 0.13f;
constexpr float kSawDegreesPerSecond = -420;
/// Only the next few walls show their strength; further off, the labels would run into each other.
constexpr float kWallLabelReach = 9;
constexpr float kGlassOpacity = 0.55f;
constexpr float kShardOpacity = 0.85f;

/// A crack's lines, as angles in degrees and lengths, from where the wall was struck.
constexpr struct {
    float degrees;
    float length;
} kCrackLines[] = {{8, 0.42f},   {63, 0.3f},  {118, 0.38f}, {172, 0.34f},
                   {214, 0.26f}, {262, 0.3f}, {318, 0.36f}};
constexpr float kCrackWidth = 0.014f;
constexpr float kCrackHeight = 0.3f;

// A unit cube, so that each line's scale is its size.
Shape CrackLine() {
    return Box(Vec3{1});
}

Color GlassColor(int place) {
    constexpr std::uint32_t kRainbow[] = {0x2fb8ff, 0x1fdcc8, 0x54dd3f, 0xc3e522, 0xffd21f,
                                          0xff9524, 0xff5252, 0xff56b4, 0xb45cff, 0x6672ff};
    // The unsigned remainder keeps the index in range for whatever `place` is given; place 12
    // takes colour 2, the green.
    return Rgb(kRainbow[static_cast<unsigned>(place) % std::size(kRainbow)]);
}

// The comparison is strict, so the pane, at exactly `kGlassOpacity`, is unlit, while the shards at
// 0.85 and the frame at 1 are lit. Raising `kGlassOpacity` to 0.85 would turn the light off on the
// shards too.
MaterialRef Glass(int place, float opacity) {
    return MakeMaterial(
        {.color = {Vec3{GlassColor(place)}, opacity}, .gloss = 0.7f, .lit = opacity > kGlassOpacity});
}

std::vector<Piece> BrokenPane(float width) {
    // Shards smaller than a digit, and thick enough to catch the light; more would cost the physics dearly.
    return BreakBox({width, kGlassWallHeight, kGlassWallDepth / 2}, {12, 5, 1}, 0.95f, Stuff::Glass);
}

// The burst gets a child of its own because particles start around their object, and the
// obstacle's origin is on the ground.
ParticleSystem& AddBurstAt(SceneObject& object, float height, Color color, Vec3 size) {
    return AddBurst(object.AddChild("Burst", kUp * height), color, size);
}

}  // namespace

ObstacleParts DressFlag(SceneObject& object, FlagKind kind, float width) {
    const Color color = kind == FlagKind::Plus ? kBlue : kRed;
    auto& banner = object.Add<LeadRenderer>(MeshOf<Banner>(kind, width), Matte());
    banner.motion.wave = kBannerWave;
    MeshRenderer& poles = AddPart(object, "Poles", MeshOf<FlagPoles>(width), Glossy());
    poles.castsShadow = true;
    Label3D& label = AddLabel(object, {0, kBannerMiddle, -0.03f}, 0.21f, width * 0.72f, Darker(color, 0.55f));
    banner.followers = {&poles, &label};
    return {label, AddBurstAt(object, kBannerMiddle, color, {width, 0.35f, 0.05f})};
}

ObstacleParts DressBox(SceneObject& object, BoxKind kind, float width) {
    const Color color = BoxColor(kind);
    auto& box = object.Add<LeadRenderer>(MeshOf<CountingBox>(kind, width), Glossy());
    box.castsShadow = true;
    // The box's front face is at -0.5 in z, and the label sits 0.012 before it to stay clear of
    // the surface. Both stretch with the object's z scale.
    Label3D& label =
        AddLabel(object, {0, kBoxHeight / 2, -0.512f}, 0.19f, width * 0.76f, Darker(color, 0.65f));
    box.followers = {&label};
    return {label, AddBurstAt(object, kBoxHeight / 2, color, {width, kBoxHeight, 0.1f})};
}

Label3D& DressGlassWall(SceneObject& object, int place, float width) {
    auto& pane = object.Add<LeadRenderer>(MeshOf<GlassPane>(width), Once<Glass>(place, kGlassOpacity));
    MeshRenderer& frame = AddPart(object, "Frame", MeshOf<GlassFrame>(width), Once<Glass>(place, 1.0f));
    frame.castsShadow = true;
    Label3D& label = AddLabel(object, {0, kGlassWallHeight * 0.64f, -kGlassWallDepth / 2}, 0.3f, width * 0.8f,
                              Darker(GlassColor(place), 0.6f));
    label.reach = kWallLabelReach;
    pane.followers = {&frame, &label};
    // The shards are added switched off, renderers and colliders alike, so the whole wall neither
    // shows nor collides with them.
    pane.remains = AddPieces(object, Once<BrokenPane>(width), Once<Glass>(place, kShardOpacity), false);
    return label;
}

SceneObject& DressWallCrack(SceneObject& object) {
    // The pane's face is at -0.04, and the crack lies 0.005 in front of it so that the two do not
    // flicker together.
    SceneObject& crack = object.AddChild("Crack", {0, kCrackHeight, -kGlassWallDepth / 2 - 0.005f});
    const MeshRef line = MeshOf<CrackLine>();
    for (const auto& [degrees, length] : kCrackLines) {
        const float radians = engine::radians(degrees);
        // A box is scaled about its middle, so each line is set half its length out to begin at
        // the struck point. The line of 0.42 at 8 degrees has its middle 0.21 away.
        SceneObject& part =
            crack.AddChild("Line", Vec3{std::cos(radians), std::sin(radians), 0} * (length / 2));
        part.SetLocalRotation(FromEuler({0, 0, degrees}));
        part.SetLocalScale({length, kCrackWidth, kCrackWidth});
        part.Add<MeshRenderer>(line, Unlit());
    }
    // `WallRefusal::OnWallHit` switches it on and moves it sideways to the runner.
    crack.SetActive(false);
    return crack;
}

void DressRedBlock(SceneObject& object) {
    object.Add<MeshRenderer>(MeshOf<SpikedBlock>(), Glossy()).castsShadow = true;
}

void DressSaw(SceneObject& object, SawKind kind) {
    // The hub is 0.13 up and the blade reaches 0.24, so its lowest 0.11 is under the ground.
    MeshRenderer& blade = AddPart(object, "Blade", MeshOf<SawBlade>(kind), Glossy(), kUp * kSawHubHeight);
    blade.motion.spin = kForward * kSawDegreesPerSecond;
    blade.castsShadow = true;
}

void DressSawRail(SceneObject& object, float length) {
    AddPart(object, "Slot", MeshOf<SawSlot>(length), Matte());
}

}  // namespace content
