/*
 * Puts a run together in the order its parts depend on each other: layer rules, music and pools,
 * then the camera rig, then the runner that is built with the rig, and last the levels, which need
 * both the rig and the runner's body. The result holds references to parts of the scene, not
 * copies.
 */
#include "content/run/run.h"

#include "content/catalogue/catalogue.h"
#include "content/levels/levels.h"
#include "content/run/effect_pools.h"
#include "content/run/runner.h"
#include "content/sound.h"
#include "gameplay/layers.h"

namespace content {
namespace {

void SetLayerRules() {
    engine::Physics& physics = engine::Physics::Get();
    // Both layers are cut off first, and then each gets back one partner: the track numbers for
    // the sensor, the ground for the shards. Isolating them afterwards would undo those pairs.
    for (const int layer : {layers::kSensor, layers::kShards}) physics.IsolateLayer(layer);
    physics.SetLayersMeet(layers::kSensor, layers::kTrackNumbers, true);
    physics.SetLayersMeet(layers::kShards, layers::kGround, true);
    // The body and its digits share the runner layer, and their boxes must not collide with each
    // other.
    physics.SetLayersMeet(layers::kRunner, layers::kRunner, false);
    for (const int layer : {layers::kRunner, layers::kSensor, layers::kShards})
        physics.SetLayerHitByRays(layer, false);
}

LevelManager& AddLevels(engine::SceneObject& scene, const CameraRig& rig, engine::SceneObject& player) {
    const Levels& levels = Levels::Get();
    engine::SceneObject& holder = scene.AddChild("Levels");
    auto& manager = holder.Add<LevelManager>();
    manager.player = player;
    // With no specific level the flag is false and the number falls back to 1.
    manager.OnlyPlaySpecificLevel = levels.SpecificLevel().has_value();
    manager.SpecificLevelToPlay = levels.SpecificLevel().value_or(1);

    // One start object is shared by every level.
    engine::SceneObject& start = holder.AddChild("Start", ::kRunnerStart);
    for (engine::SceneObject* root : levels.AddRoots(holder, rig.camera, rig.shake)) {
        auto& level = root->Add<Level>();
        level.startPosition = start;
        level.player = player;
        manager.levels.emplace_back(level);
    }
    return manager;
}

void AddMusic(engine::SceneObject& object) {
    auto& source = AddSound(object, "music");
    source.loop = source.playOnStart = true;
    object.Add<BackgroundMusic>().backgroundAudioClip = source;
}

}  // namespace

RunParts BuildRun(engine::SceneObject& scene) {
    SetLayerRules();
    AddMusic(scene.AddChild("Music"));
    AddEffectPools(scene);
    const CameraRig rig = AddCameraRig(scene);
    NumberBehaviour& number = AddRunner(scene, rig, Catalogue::Get().skins.All());
    // The movement sits on the body, above the number, so the lookup climbs. The dereference
    // relies on AddRunner having put it there.
    PlayerMovement& movement = *number.Object().GetInParents<PlayerMovement>();
    return {AddLevels(scene, rig, movement.Object()), movement, number, rig.camera};
}

}  // namespace content
