// The short ray with which the runner feels ahead, and what it does with each thing that it finds.

#include "ads/rewarded_offer.h"
#include "engine/base/log.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/run_events.h"
#include "gameplay/track/interactable.h"
#include "gameplay/track/markers.h"
#include "gameplay/track/pickup.h"
#include "gameplay/track/red_block.h"

using KestrumPlugin::EventManager;

namespace {

constexpr float kProbeLength = 0.25f;
// Longer than the probe's reach of 0.25, so the guide shows where the ray points and not how far
// it feels.
constexpr float kGuideLength = 1.2f;
const engine::Color kGuideColor{0, 1, 0, 1};

const engine::Vec3 kVictorySpin{0, -360, 0};
constexpr float kVictorySpinSeconds = 1;

// Ties a pickup to the name of its offer and to the method that grants it once the video is paid.
struct PickupOffer {
    PickupId id;
    std::string_view name;
    void (NumberBehaviour::*grant)();
};

// Searched by id, so the order is free. A pickup whose id has no row is hidden and offers nothing.
constexpr PickupOffer kPickupOffers[] = {
    {PickupId::Magent, "Magent_Pickup_Collected", &NumberBehaviour::UseMagnet},
    {PickupId::Shield, "Shield_Pickup_Collected", &NumberBehaviour::MakeInvincible},
    {PickupId::Gift, "Gift_Pickup_Collected", &NumberBehaviour::GiveRandomGift},
    {PickupId::Multiplier, "Multiplier_Pickup_Collected", &NumberBehaviour::Activate2xMultiplier},
    {PickupId::Speed, "Speed_Pickup_Collected", &NumberBehaviour::ActivateSpeedBooster},
};

}  // namespace

// Runs on every frame while the number is whole, so the same object can be met several times until
// it is hidden or out of reach.
void NumberBehaviour::Probe() {
    _raycastHit =
        engine::Physics::Get().Raycast(Object().Position() + raycastOffset, Object().Forward(), kProbeLength);
    if (_raycastHit) Meet(_raycastHit->collider->Object());
}

NumberBehaviour::Guide NumberBehaviour::ProbeGuide() const {
    const engine::Vec3 origin = Object().Position() + raycastOffset;
    return {origin, origin + Object().Forward() * kGuideLength, kGuideColor};
}

// The first component found decides. An object with two of these kinds is treated as the one
// tested earlier.
void NumberBehaviour::Meet(engine::SceneObject& object) {
    engine::Log("{}", object.name);
    if (auto* obstacle = object.Get<IInteractable>()) {
        engine::Log("Intereacted With Minus Box From Number Behaviour");
        // Remembered so that OnUpdate can stop the obstacle once the number is broken, when the
        // probe no longer runs.
        _currInteractable = obstacle;
        obstacle->Interact();
    } else if (auto* finishLine = object.Get<FinishLine>()) {
        CrossFinishLine(*finishLine);
    } else if (auto* endPoint = object.Get<EndPoint>()) {
        ReachEndPoint(*endPoint);
    } else if (auto* gate = object.Get<BonusGate>()) {
        // Hidden before the offer, so the gate is gone even if no video is available.
        gate->Hide();
        OfferVideo("Bonus_Numbers_Collected", {this, &NumberBehaviour::GiveBonusGateGiftReward},
                   "Bonus_Gate_Video_Watched_Key");
    } else if (auto* block = object.Get<RedBlock>()) {
        HitRedBlock(*block);
    } else if (auto* pickup = object.Get<Pickup>()) {
        Collect(*pickup);
    } else if (auto* revivePoint = object.Get<RevivePoint>()) {
        // Nothing moves yet. The point is kept for the next revive, and a later one replaces it.
        _revivePointTransform = revivePoint->RevivePointTransform();
    }
}

void NumberBehaviour::CrossFinishLine(FinishLine& finishLine) {
    finishLine.FinishLineCrossed();
    _playerMovement->MoveToPoint(*finishLine.finishLineTransform);
    // Stops the steering only. PlayerMovement goes on moving the runner forward while the game is
    // running.
    _playerMovement->StopTakingInput = true;
    finishLineAudioSource->Play();
    _finishLineReachedParticles->Object().SetActive(true);
    // Every power-up ends here, and ending the shield also draws the digits again.
    ResetInvincible();
    ResetMagnet();
    ResetActivate2xMultiplier();
    ResetSpeedBooster();
}

void NumberBehaviour::ReachEndPoint(EndPoint& endPoint) {
    run::RaiseSpeed(0);
    engine::tween::RotateLocal(Object(), kVictorySpin, kVictorySpinSeconds, engine::RotateMode::AboutOwnAxes);
    endPoint.Hide();
    EventManager::RaiseEvent(Events::LevelCompleteEvent);
}

void NumberBehaviour::HitRedBlock(RedBlock& block) {
    // With the shield the block shatters and the value stays the same. Without it the runner
    // breaks, whatever its number.
    if (inVincible) return block.BreakMesh();
    Break(Blow::Impact, "_Reason_Collided_With_Red_Block");
}

void NumberBehaviour::Collect(Pickup& pickup) {
    pickup.Hide();
    for (const PickupOffer& offer : kPickupOffers) {
        // The grant is bound as the callback and not called here, so the pickup by itself gives
        // nothing.
        if (offer.id == pickup.PickupId()) OfferVideo(offer.name, {this, offer.grant});
    }
}

void NumberBehaviour::OfferVideo(std::string_view offer, engine::Callback<> onPaid,
                                 std::string_view parameter) {
    // The namespace is needed: the bare name would find this member function. If no video can be
    // offered, an event says so.
    if (!KestrumPlugin::OfferVideo(std::move(onPaid), offer, parameter))
        EventManager::RaiseEvent(Events::RewardedVideoNotAvailableEvent);
}
