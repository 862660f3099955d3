#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"
#include "gameplay/player/number.h"
#include "gameplay/player/sensor.h"

class EndPoint;
class FinishLine;
class IInteractable;
class ObjectPooler;
class Pickup;
class PlayerMovement;
class RedBlock;
class RunFailure;

/// The runner's number: its value and digits, what it does on contact, the ray with which it feels ahead, and
/// its power-ups. Each of the four has a source file of its own.
class NumberBehaviour : public engine::Component {
public:
    /// What a run starts with before any upgrade.
    static constexpr int kFirstNumber = 2;
    /// Both keep the last run's values until the next runner starts.
    static inline std::int64_t CurrentNumber = 0;
    static inline std::int64_t PlayerStartingNumber = 0;

    engine::Ref<engine::AudioSource> audioSource, numberBreakaudioSource, finishLineAudioSource;
    engine::Ref<engine::ParticleSystem> _numberCollectParticle, _finishLineReachedParticles, _fx_blue_Chunks;
    engine::Ref<engine::SceneObject> _magnetImage, _shieldImage, _multiplierImage, _speedBoosterImage;
    engine::Ref<engine::CameraShake> cameraShakeFeedback;
    engine::Ref<engine::Label> deductionAndAdditionText;
    engine::Ref<Sensor> sensor;
    /// From the runner's position to where the probe begins, in world space.
    engine::Vec3 raycastOffset{0};

    bool IsBroken() const { return isNumberBroken; }
    bool IsShielded() const { return inVincible; }
    bool IsMagnetic() const { return sensor->Object().IsSwitchedOn(); }
    bool IsDoubling() const { return _activate2xMultiplier; }
    bool IsSpeedBoosted() const { return _isSpeedBoosterActivated; }
    /// The digit models, the most significant first.
    const std::vector<engine::Ref<Number>>& Digits() const { return currentNumberModels; }
    /// The size of the digits shown, when no punch swells them.
    float RestingScale() const;
    /// How far the digits reach to each side.
    float HalfWidth() const { return HalfWidthOf(_shownNumber); }
    /// The same for a number that is not yet shown.
    static float HalfWidthOf(std::int64_t number);

    /// An aid for authoring: the line that shows where the probe points.
    struct Guide {
        engine::Vec3 from, to;
        engine::Color color;
    };
    Guide ProbeGuide() const;

    void SetNumber(std::int64_t newNumber);
    void OnNumberTrigger(EnemyNumber& enemyNumber);
    void OnObstacleTrigger(std::string_view obstacleName);

    // Power-ups last until the finish line, also through a revive.
    void UseMagnet();
    void MakeInvincible();
    void GiveRandomGift();
    void AddRandomNumber();
    void Activate2xMultiplier();
    void ActivateSpeedBooster();
    void GiveBonusGateGiftReward();
    void ResetInvincible();
    void ResetMagnet();
    void ResetActivate2xMultiplier();
    void ResetSpeedBooster();

protected:
    /// It listens from then on, until it is destroyed.
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class Blow { Impact, Cut, Drained };
    static constexpr float kBoostedSpeed = 3;

    // The value and its digits.
    static void Add(std::int64_t amount);
    void UpdateModel();
    void UpdateNumberSpacing();
    void TriggerPlayerNumberUpdateEvent(std::int64_t currentNumber);
    void OnIncreaseNumberLevel(const IncreaseNumberLevelEvent& e);

    // Contact.
    void Absorb(EnemyNumber& enemyNumber);
    void OnTweenComplete() { _isTweenPlaying = false; }
    void PayGreenNumber(EnemyNumber& enemyNumber);
    void OnMinusNumber(const MinusNumberEvent& e);
    void OnPlusNumber(const PlusNumberEvent& e);
    void ShowChange(std::string text, engine::Color color);

    // Breaking and reviving.
    /// Fails the run too, unless it has failed already.
    void Break(Blow blow, std::string_view reason);
    void OnPlayerReviveEventReceived(const PlayerReviveEvent& e);
    void OnPlayerReviveCountDownTimerFinishedEventReceived(const PlayerReviveCountDownTimerFinishedEvent& e);

    // The probe.
    void Probe();
    void Meet(engine::SceneObject& object);
    void CrossFinishLine(FinishLine& finishLine);
    void ReachEndPoint(EndPoint& endPoint);
    void HitRedBlock(RedBlock& block);
    void Collect(Pickup& pickup);
    static void OfferVideo(std::string_view offer, engine::Callback<> onPaid,
                           std::string_view parameter = "Rewarded_Video_Watched_Key");

    // Power-ups.
    void OnGameStart(const GameStartEvent& e);
    void CelebratePowerUp();
    void CollectDigits();

    engine::Ref<ObjectPooler> objectPooler;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<RunFailure> _runFailure;
    std::vector<engine::Ref<Number>> currentNumberModels;
    std::int64_t startingNumber = 0;
    /// What the digits show, or showed when they broke.
    std::int64_t _shownNumber = 0;

    std::optional<engine::RayHit> _raycastHit;
    /// The obstacle that the probe met last.
    engine::Ref<IInteractable> _currInteractable;
    engine::Ref<engine::SceneObject> _revivePointTransform;
    float _sensorCollectionTimer = 0;

    bool isNumberBroken = false;
    bool inVincible = false;
    bool _activate2xMultiplier = false;
    bool _isSpeedBoosterActivated = false;
    bool _isTweenPlaying = false;
};
