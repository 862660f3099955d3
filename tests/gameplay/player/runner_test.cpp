/*
 * Builds the small world the runner tests share and the helpers that place objects in it and read
 * it back. The constructor sets up skins, event listeners and layer rules; Begin then saves the
 * starting number and spawns floor, shard pool, camera, runner and number in that order. The
 * builders pass parts along through the fixture's members, so each relies on the ones before it.
 * Helpers that place things measure from the runner's current position, and so work only after
 * Begin.
 */
#include "gameplay/player/runner_test.h"

#include <map>

#include "core/runtime_data.h"
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/layers.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/player/steady_reach.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/pools/object_pooler.h"

using namespace engine;
using KestrumPlugin::EventManager;

namespace {

// The box spans y = 0 to 0.2 and serves both the digit colliders and SteadyReach, which keeps the
// two in agreement.
const Bounds kDigitBox = Bounds::Around({0, 0.1f, 0}, {0.16f, 0.2f, 0.1f});

void BuildDigit(SceneObject& model) {
    model.layer = layers::kRunner;
    model.Add<MeshRenderer>();
    model.Add<BoxCollider>(kDigitBox.Size(), kDigitBox.Center());
    model.Add<PlayerNumber>();
    model.Add<CheckTriggerPlayerNumber>();
}

void BuildShards(SceneObject& model) {
    model.Add<MeshBreaker>();
    model.Add<BreakableNumber>();
    SceneObject& shard = model.AddChild("shard", {0, 0.1f, 0});
    // Hidden until a break shows it, which is what ShardsShown counts.
    shard.Add<MeshRenderer>().SetEnabled(false);
}

void BuildFloor(SceneObject& floor) {
    floor.tag = tags::kGround;
    // The top lies at y = 0. The floor runs from x = -1 to 1 and from z = -10 to 190.
    floor.Add<BoxCollider>(Vec3{2, 1, 200}, Vec3{0, -0.5f, 90});
}

SceneObject& AddSwitchedOff(SceneObject& parent) {
    SceneObject& child = parent.AddChild("part");
    child.SetActive(false);
    return child;
}

}  // namespace

RunnerTest::RunnerTest() {
    plainSkin.SkinIdSO = &plainId;
    plainSkin.Material = std::make_shared<Material>();
    flagSkin.SkinIdSO = &flagId;
    flagSkin.Material = std::make_shared<Material>();
    Data().GetAllSkinsData() = {{{SkinType::Flags, {{&flagId}, {&plainId, true, true}}}}};
    KestrumStudio::Plugin::RuntimeData::Instance();
    EventManager::AddListener(this, &RunnerTest::OnFail);
    EventManager::AddListener(this, &RunnerTest::OnWin);
    EventManager::AddListener(this, &RunnerTest::OnAnnounced);
    // The body, the digits and the sensor share this layer and overlap, so they must not collide
    // with each other or stop the runner's own rays.
    Physics::Get().SetLayersMeet(layers::kRunner, layers::kRunner, false);
    Physics::Get().SetLayerHitByRays(layers::kRunner, false);
}

void RunnerTest::Begin(int startingNumber) {
    Player().currentNumberLevel = startingNumber;
    // The order matters: BuildBody uses the camera, and BuildNumber uses the movement and jump
    // components that BuildBody stores.
    Spawn([this](SceneObject& world) {
        BuildFloor(world.AddChild("floor"));
        auto& shards = world.AddChild("shards").Add<BreakableObjectPooler>();
        shards.dontDestroyOnLoad = false;
        shards.pools = {{"Red", BuildShards, 4}, {"Blue", BuildShards, 4}};
        BuildCamera(world.AddChild("rig"));
        BuildBody(world.AddChild("runner", kRunnerStart));
        BuildNumber(movement->Object().AddChild("number"));
    });
    Frames(2);
}

void RunnerTest::BuildCamera(SceneObject& rig) {
    camera = rig.Add<FollowCamera>();
    camera->_mainCameraTransform = rig.AddChild("camera");
    camera->_speedParticles = rig.Add<ParticleSystem>();
    camera->_speedParticles->rate = 50;
    camera->_speedParticles->lifetime = {0.1f};
}

void RunnerTest::BuildBody(SceneObject& object) {
    object.layer = layers::kRunner;
    // The object's origin sits at kRunnerStart.y, so subtracting that puts the box's centre at
    // world height 0.1 and its underside on the floor.
    object.Add<BoxCollider>(Vec3{0.2f}, Vec3{0, 0.1f - kRunnerStart.y, 0});
    body = object.Add<RigidBody>();
    body->freezeRotation = true;
    object.Add<RunFailure>();
    movement = object.Add<PlayerMovement>();
    movement->forwardSpeed = kSpeed;
    movement->sideSpeed = 3;
    movement->bounceForce = movement->secondBounceForce = 2;
    movement->followCamera = camera;
    movement->jumpLandFeedback = camera->Object().AddChild("shake").Add<CameraShake>();
    jump = object.Add<PlayerJump>();
    jump->_audioSource = movement->jumpAudioSource = movement->bounceBackAudioSource =
        object.Add<AudioSource>();
    // The rig is built before the runner exists, so its target can only be set here.
    camera->target = object;
}

void RunnerTest::BuildNumber(SceneObject& object) {
    number = object.Add<NumberBehaviour>();
    number->raycastOffset = {0, 0.06f, 0};
    number->audioSource = number->numberBreakaudioSource = number->finishLineAudioSource = jump->_audioSource;
    number->_numberCollectParticle = number->_fx_blue_Chunks = object.Add<ParticleSystem>();
    number->_finishLineReachedParticles = AddSwitchedOff(object).Add<ParticleSystem>();
    number->deductionAndAdditionText = AddSwitchedOff(object).Add<Label>();
    number->cameraShakeFeedback = movement->jumpLandFeedback;
    for (auto* icon : {&number->_magnetImage, &number->_shieldImage, &number->_multiplierImage,
                       &number->_speedBoosterImage})
        *icon = AddSwitchedOff(object);

    // The sensor hangs from the body, not from the number, so the number's growing scale does not
    // widen its reach of 1.5 to each side.
    SceneObject& sensor = AddSwitchedOff(movement->Object());
    sensor.layer = layers::kRunner;
    sensor.Add<BoxCollider>(Vec3{3, 1, 3}).SetTrigger(true);
    number->sensor = sensor.Add<Sensor>();

    object.Add<SteadyReach>().box = kDigitBox;
    auto& pooler = object.Add<ObjectPooler>();
    pooler._skinsSO = {&plainSkin, &flagSkin};
    // Tags are the digits "0" to "9", each with three models, enough for a number such as 111.
    for (int digit = 0; digit <= 9; ++digit) pooler.pools.push_back({std::to_string(digit), BuildDigit, 3});
}

SceneObject& RunnerTest::PlaceTrigger(Vec3 offset, const Prefab& prefab) {
    return Spawn([&](SceneObject& object) {
        object.SetLocalPosition(Position() + offset);
        // The trigger is added before the prefab runs, so the prefab's components find a collider
        // already on the object.
        object.Add<BoxCollider>(Vec3{0.16f, 0.3f, 0.1f}, Vec3{0, 0.1f, 0}).SetTrigger(true);
        prefab(object);
    });
}

EnemyNumber& RunnerTest::PlaceNumber(std::int64_t value, Vec3 offset, bool EnemyNumber::*flag) {
    return Place<EnemyNumber>(offset, [&](EnemyNumber& placed) {
        placed.value = value;
        if (flag) placed.*flag = true;
        // One mesh for each digit, so a 305 can break into three shards.
        for (std::size_t i = 0; i < std::to_string(value).size(); ++i)
            placed.Object().AddChild("digit").Add<MeshRenderer>();
    });
}

std::string RunnerTest::Shown() const {
    // Child order says nothing about the row, so digits are sorted by x. A multimap keeps two
    // digits at the same x, where a map would drop one and hide a layout error.
    std::multimap<float, std::string> row;
    for (const auto& child : number->Object().Children()) {
        // Digits that are not live are skipped, so a broken number reads as an empty string.
        if (child->Get<PlayerNumber>() && child->Require<MeshRenderer>().IsLive())
            row.emplace(child->LocalPosition().x, child->name);
    }
    std::string text;
    for (const auto& [x, digit] : row) text += digit;
    return text;
}

int RunnerTest::ShardsShown() {
    const auto isShard = [](const MeshRenderer* renderer) { return renderer->Object().name == "shard"; };
    // Looks through every live renderer in the scene, so shards from earlier breaks count for as
    // long as they show.
    return static_cast<int>(std::ranges::count_if(MeshRenderer::AllLive(), isShard));
}
