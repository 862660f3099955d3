/*
 * Builds the runner as a switched-off body with the number as its child. The body carries the
 * collider, the rigid body, the movement and the jump, while the number carries the digit pools,
 * the icons, the sounds and the effects. AddRunner ties both to the camera rig, which is aimed at
 * the number once that is complete. The magnet sensor, the icons and the confetti are switched off
 * in their own right, so switching on the body does not bring them out.
 */
#include "content/run/runner.h"

#include "content/models/digits.h"
#include "content/models/effects.h"
#include "content/models/pickups.h"
#include "content/run/change_label.h"
#include "content/sound.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_jump.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/player/steady_reach.h"
#include "gameplay/pools/object_pooler.h"

namespace content {
namespace {

using engine::BoxCollider;
using engine::SceneObject;
using engine::Vec3;

constexpr float kForwardSpeed = 2;
/// Two thirds of the screen cross the track.
constexpr float kSideSpeed = 3;
constexpr float kFirstRebound = 2.6f;
constexpr float kSecondRebound = 1.6f;

const Vec3 kBodySize{0.2f, 0.24f, 0.12f};
/// Narrower than the digit, so that a graze is forgiven.
const Vec3 kDigitReach{0.12f, 0.25f, 0.1f};
const Vec3 kMagnetReach{4, 1, 1.6f};
const Vec3 kProbeOffset{0, 0.06f, 0};

/// The length of the longest 64-bit number.
constexpr int kCopiesOfEachDigit = 19;

// The child is already off when the caller adds components to it.
SceneObject& AddSwitchedOff(SceneObject& parent, const char* name, Vec3 position = Vec3{0}) {
    SceneObject& child = parent.AddChild(name, position);
    child.SetActive(false);
    return child;
}

void BuildBody(SceneObject& body, const CameraRig& rig) {
    body.tag = tags::kPlayer;
    body.layer = layers::kRunner;
    // Puts the underside of the box at height 0 while the body stands at kRunnerStart. The centre
    // is 0.12 - kRunnerStart.y above the body, and half the height, another 0.12, lies below it,
    // which leaves -kRunnerStart.y.
    body.Add<BoxCollider>(kBodySize, Vec3{0, kBodySize.y / 2 - kRunnerStart.y, 0});
    body.Add<engine::RigidBody>().freezeRotation = true;

    body.Add<RunFailure>();
    auto& movement = body.Add<PlayerMovement>();
    movement.forwardSpeed = kForwardSpeed;
    movement.sideSpeed = kSideSpeed;
    movement.bounceForce = kFirstRebound;
    movement.secondBounceForce = kSecondRebound;
    movement.jumpAudioSource = AddSound(body, "jump");
    movement.bounceBackAudioSource = AddSound(body, "bounce_back");
    movement.jumpLandFeedback = rig.shake;
    movement.followCamera = rig.follow;

    auto& jump = body.Add<PlayerJump>();
    // The jump shares the movement's source, so the movement has to be set up first.
    jump._audioSource = movement.jumpAudioSource;
    jump.groundCheck = body.Add<GroundCheck>();
}

// Makes one pool per digit, tagged "0" to "9". A number may repeat a single digit throughout, as
// 1111111111111111111 does, so each pool needs copies for the full length and not just a share of
// it.
void AddDigitPools(SceneObject& object, std::vector<const SkinSO*> skins) {
    // The same box serves SteadyReach and the collider of every digit, so a change of kDigitReach
    // reaches both. Its centre is at 0.125 and its height 0.25, so it stands on the digit's base.
    const auto box = engine::Bounds::Around({0, kDigitReach.y / 2, 0}, kDigitReach);
    object.Add<SteadyReach>().box = box;

    auto& pooler = object.Add<ObjectPooler>();
    // Only pointers are handed over, so the skins themselves must outlive the pooler.
    pooler._skinsSO = std::move(skins);
    for (int digit = 0; digit <= 9; ++digit) {
        // Digit and box are captured by value, because the prefab is kept in the pool after this
        // loop has ended.
        const auto prefab = [digit, box](SceneObject& model) {
            model.layer = layers::kRunner;
            DressRunnerDigit(model, digit);
            model.Add<BoxCollider>(box.Size(), box.Center());
            model.Add<PlayerNumber>();
            model.Add<CheckTriggerPlayerNumber>();
        };
        pooler.pools.push_back({std::to_string(digit), prefab, kCopiesOfEachDigit});
    }
}

Sensor& AddMagnetSensor(SceneObject& body) {
    SceneObject& object = AddSwitchedOff(body, "Magnet Sensor");
    object.layer = layers::kSensor;
    // Moved forward by half its length, the box spans z from 0 to 1.6 and x from -2 to 2, so it
    // reaches ahead of the body's origin and not behind it.
    object.Add<BoxCollider>(kMagnetReach, Vec3{0, 0, kMagnetReach.z / 2}).SetTrigger(true);
    return object.Add<Sensor>();
}

void AddIcons(NumberBehaviour& number) {
    const auto icon = [&](const char* name, PowerUp kind) {
        SceneObject& object = AddSwitchedOff(number.Object(), name);
        DressPowerUpIcon(object, kind);
        return &object;
    };
    number._magnetImage = icon("Magnet Icon", PowerUp::Magnet);
    number._shieldImage = icon("Shield Icon", PowerUp::Shield);
    number._multiplierImage = icon("Multiplier Icon", PowerUp::Multiplier);
    number._speedBoosterImage = icon("Speed Icon", PowerUp::Speed);
}

void AddEffects(NumberBehaviour& number) {
    SceneObject& object = number.Object();
    number.audioSource = AddSound(object, "absorb");
    number.numberBreakaudioSource = AddSound(object, "number_break");
    number.finishLineAudioSource = AddSound(object, "finish");
    // Behind the digits, which stay legible.
    const Vec3 middle{0, kDigitSize.y / 2, 2 * kDigitSize.z};
    number._numberCollectParticle = AddAbsorbSparkle(object.AddChild("Sparkle", middle));
    number._fx_blue_Chunks = AddBlueChunks(object.AddChild("Chunks", middle));
    number._finishLineReachedParticles = AddConfetti(AddSwitchedOff(object, "Confetti"));
}

}  // namespace

NumberBehaviour& AddRunner(SceneObject& scene, const CameraRig& rig, std::vector<const SkinSO*> skins) {
    SceneObject& body = AddSwitchedOff(scene, "Player", kRunnerStart);
    BuildBody(body, rig);

    // BuildRun climbs from this object to the PlayerMovement, so the number must stay below the
    // body.
    auto& number = body.AddChild("Number").Add<NumberBehaviour>();
    number.raycastOffset = kProbeOffset;
    number.cameraShakeFeedback = rig.shake;
    number.sensor = AddMagnetSensor(body);
    number.deductionAndAdditionText = AddChangeLabel(scene, number, rig.camera);
    AddDigitPools(number.Object(), std::move(skins));
    AddIcons(number);
    AddEffects(number);
    AimAt(rig, number);
    return number;
}

}  // namespace content
