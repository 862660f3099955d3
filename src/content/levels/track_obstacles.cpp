#include "content/levels/track_obstacles.h"

#include "content/models/digits.h"
#include "content/models/obstacles.h"
#include "content/models/shards.h"
#include "content/run/blast.h"
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/track/cutter_box.h"
#include "gameplay/track/flags.h"
#include "gameplay/track/minus_box.h"
#include "gameplay/track/minus_number_saw.h"
#include "gameplay/track/red_block.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The probe is one ray from the runner's middle, so what it must meet is a little wider than it looks.
constexpr float kProbeAllowance = 0.1f;
constexpr float kFlagDepth = 0.06f;

/// At this depth the minus box's slide keeps its far face still while it shrinks.
constexpr float kBoxDepth = 0.89f;
constexpr float kCutSeconds = 0.8f;
/// The runner closes in on the shrinking box without ever standing inside it.
constexpr float kSpeedInBox = (kBoxDepth + 0.1f) / kCutSeconds;
/// Each step of a minus box takes a frame at least; more than this would outlast the cut.
constexpr int kMostBoxSteps = 20;

const Vec3 kSawSize{1.7f * kSawRadius, 2 * kSawRadius, 2 * kSawThickness};
constexpr Blast kBlockBlast{.force = 4, .radius = 2, .depth = 0.1f};

template <class Box>
Box& AddBox(SceneObject& object, const Entry& entry, const ObstacleParts& parts) {
    object.SetLocalScale({1, 1, kBoxDepth});
    AddTrigger(object, {entry.width + kProbeAllowance, kBoxHeight, 1});
    AddSound(object, "box_break");
    auto& box = object.Add<Box>();
    box.cutAudioSource = AddSound(object, "cut");
    box.cutAudioSource->loop = true;
    box.vfxChunks = parts.burst;
    box.canReducePlayerSpeedOnInteract = true;
    box.duration = kCutSeconds;
    return box;
}

}  // namespace

void AddFlag(const Site& site, const Entry& entry) {
    const bool isPlus = entry.kind == EntryKind::Plus;
    SceneObject& object = site.Place(isPlus ? "Plus Flag" : "Minus Flag", entry);
    const ObstacleParts parts = DressFlag(object, isPlus ? FlagKind::Plus : FlagKind::Minus, entry.width);
    AddTrigger(object, {entry.width + kProbeAllowance, kFlagHeight, kFlagDepth});
    AddSound(object, isPlus ? "flag_plus" : "flag_minus");
    FlagObstacle& flag =
        isPlus ? static_cast<FlagObstacle&>(object.Add<PlusFlagObstacle>()) : object.Add<MinusFlagObstacle>();
    flag.value = entry.value;
    flag.textMeshPro = parts.label;
    flag.vfxChunks = parts.burst;
}

void AddMinusBox(const Site& site, const Entry& entry) {
    SceneObject& object = site.Place("Minus Box", entry);
    const ObstacleParts parts = DressBox(object, BoxKind::Minus, entry.width);
    auto& box = AddBox<MinusNumberObstacle>(object, entry, parts);
    box.value = entry.value;
    box.valueToDecrease = (entry.value + kMostBoxSteps - 1) / kMostBoxSteps;
    box.reducedSpeed = kSpeedInBox;
    box.textMeshPro = parts.label;
}

void AddCutterBox(const Site& site, const Entry& entry) {
    SceneObject& object = site.Place("Cutter Box", entry);
    const ObstacleParts parts = DressBox(object, BoxKind::Cutter, entry.width);
    auto& box = AddBox<Cube_Cutter_Test>(object, entry, parts);
    box.value = static_cast<float>(entry.value);
    box.playerSpeedToSet = kSpeedInBox;
    box._text = parts.label;
    box.ChangeTextAndName();
}

void AddSaw(const Site& site, const Entry& entry) {
    const bool breaks = entry.kind == EntryKind::RedSaw;
    SceneObject& object = site.Place("Saw", entry);
    DressSaw(object, breaks ? SawKind::Breaking : SawKind::Cutting);
    AddTrigger(object, kSawSize);
    AddSound(object, "saw");
    auto& saw = object.Add<MinusNumberSaw>();
    saw.breakNumberOnTrigger = breaks;
    saw.cameraShakeFeedback = site.shake;

    const float travel = entry.slide ? entry.slide->toX - entry.position.x : 0;
    SceneObject& rail = site.root.AddChild("Saw Rail", entry.position + engine::kRight * travel / 2.0f);
    DressSawRail(rail, glm::abs(travel) + 2 * kSawRadius);
}

void AddRedBlock(const Site& site, const Entry& entry) {
    SceneObject& object = site.Place("Red Block", entry);
    SceneObject& shards = object.AddChild("Shards");
    DressRedBlockShards(shards);
    AddBlast(shards, kBlockBlast, DigitMaterial(DigitLook::Red)->color, kRedBlockSize);

    // The collider goes with the whole block, so the probe does not break a broken one again.
    SceneObject& whole = object.AddChild("Block");
    DressRedBlock(whole);
    AddTrigger(whole, kRedBlockSize + engine::kRight * kProbeAllowance);
    auto& block = whole.Add<RedBlock>();
    block.block = whole;
    block._breakableNumber = shards.Add<BreakableNumber>();
    block._audioSource = AddSound(object, "block_break");
}

}  // namespace content
