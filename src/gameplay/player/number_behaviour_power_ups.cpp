// The runner's power-ups, and the magnet's pull.

#include "core/runtime_data.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/run_events.h"
#include "gameplay/track/enemy_number.h"

namespace {

constexpr float kMagnetDelay = 0.1f;
constexpr float kPullSeconds = 0.2f;
constexpr int kSmallestGift = 200;
constexpr int kLargestGift = 400;

}  // namespace

void NumberBehaviour::OnGameStart(const GameStartEvent&) {
    const auto& boosters = KestrumStudio::Plugin::RuntimeData::Instance();
    if (boosters.useMagnet) UseMagnet();
    if (boosters.makeInvincible) MakeInvincible();
}

void NumberBehaviour::CollectDigits() {
    auto& waiting = sensor->enemyNumbersList;
    // An empty list rewinds the timer, so the next group of numbers waits out the delay again.
    if (waiting.empty()) {
        _sensorCollectionTimer = 0;
        return;
    }
    _sensorCollectionTimer += engine::Clock::Get().FrameTime();
    // The timer is not rewound between numbers. The delay therefore holds back only the first of a
    // group, and after it one number leaves the list each frame.
    if (_sensorCollectionTimer <= kMagnetDelay) return;

    const engine::Ref<EnemyNumber> number = waiting.front();
    // Taken off before the checks, so that a number the magnet refuses does not block those behind
    // it.
    waiting.erase(waiting.begin());
    if (!number || !number->IsTouchable()) return;
    if (number->isBiggerNumber || number->isGreenNumber || number->isBonusNumber) return;
    // Deactivated before it flies. Its value counts only when the pull ends, through the same
    // OnNumberTrigger as a contact.
    number->Deactivate();
    engine::tween::Move(number->Object(), Object().Position(), kPullSeconds)
        .OnComplete({this, [this, number] { OnNumberTrigger(*number); }});
}

void NumberBehaviour::CelebratePowerUp() {
    audioSource->Play();
    _numberCollectParticle->Play();
}

void NumberBehaviour::UseMagnet() {
    CelebratePowerUp();
    // A second magnet taken while one is active starts the delay afresh.
    _sensorCollectionTimer = 0;
    sensor->Object().SetActive(true);
    _magnetImage->SetActive(true);
}

void NumberBehaviour::MakeInvincible() {
    CelebratePowerUp();
    inVincible = true;
    _shieldImage->SetActive(true);
    // The flag is already set when the digits are spawned again, so one that asks IsShielded as it
    // appears gets the new answer.
    UpdateModel();
}

void NumberBehaviour::GiveRandomGift() {
    CelebratePowerUp();
    // The upper bound is exclusive: the draw is 1, 2 or 3, one for each gift.
    const int draw = engine::Random::Get().Range(1, 4);
    if (draw == 1) MakeInvincible();
    if (draw == 2) AddRandomNumber();
    if (draw == 3) UseMagnet();
}

void NumberBehaviour::AddRandomNumber() {
    // From 200 to 400, both included. The gift goes straight to Add, so the multiplier does not
    // double it.
    Add(engine::Random::Get().Range(kSmallestGift, kLargestGift + 1));
    UpdateModel();
    TriggerPlayerNumberUpdateEvent(CurrentNumber);  // Or red numbers go on looking dangerous.
}

void NumberBehaviour::Activate2xMultiplier() {
    CelebratePowerUp();
    _activate2xMultiplier = true;
    _multiplierImage->SetActive(true);
}

void NumberBehaviour::ActivateSpeedBooster() {
    // Kept as a flag because the end of the revive countdown reads it to raise the speed again.
    _isSpeedBoosterActivated = true;
    KestrumPlugin::EventManager::RaiseEvent(Events::SpeedPickupCollectedEvent);
    CelebratePowerUp();
    run::RaiseSpeed(kBoostedSpeed);
    _speedBoosterImage->SetActive(true);
}

void NumberBehaviour::GiveBonusGateGiftReward() {
    AddRandomNumber();
}

void NumberBehaviour::ResetInvincible() {
    inVincible = false;
    _shieldImage->SetActive(false);
    UpdateModel();
}

void NumberBehaviour::ResetMagnet() {
    _magnetImage->SetActive(false);
    // The sensor's own switch is the magnet's state, which IsMagnetic reads. There is no separate
    // flag to clear.
    sensor->Object().SetActive(false);
    _sensorCollectionTimer = 0;
}

void NumberBehaviour::ResetActivate2xMultiplier() {
    _activate2xMultiplier = false;
    _multiplierImage->SetActive(false);
}

// Clears the flag and the image only. The speed at which the runner moves is not changed here.
void NumberBehaviour::ResetSpeedBooster() {
    _isSpeedBoosterActivated = false;
    _speedBoosterImage->SetActive(false);
}
