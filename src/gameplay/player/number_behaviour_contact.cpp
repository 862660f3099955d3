// How the runner's number grows, shrinks, breaks and comes back.

#include <ranges>

#include "engine/audio/haptics.h"
#include "engine/base/log.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/pools/particle_pooler.h"
#include "gameplay/run_events.h"
#include "gameplay/track/enemy_number.h"

using engine::Format;
using engine::Haptics;
using KestrumPlugin::EventManager;

namespace {

const engine::Vec3 kPunch{1, 1, 1};
constexpr float kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 1;

const engine::Color kLossColor{1, 0, 0, 1};
const engine::Color kGainColor{0, 1, 0, 1};

/// The child of a green number that says it costs a video.
constexpr std::size_t kBadgeChild = 1;

}  // namespace

// A number breaks the runner only if it is marked as bigger and also exceeds the current value.
// With 50 on the runner, a marked 51 breaks it, while a marked 50 that is not green is added and
// makes 100.
void NumberBehaviour::OnNumberTrigger(EnemyNumber& enemyNumber) {
    const std::int64_t value = enemyNumber.value;
    if (value > CurrentNumber && enemyNumber.isBiggerNumber) {
        if (!inVincible)
            return Break(Blow::Impact, Format("_Reason_Number_Collided_With_Bigger_Number_{}", value));
        // Behind the shield a bigger number shatters and adds nothing, but still goes through
        // Absorb below.
        enemyNumber.BreakMesh();
        numberBreakaudioSource->Play();
    } else if (enemyNumber.isGreenNumber) {
        // A green number adds nothing on contact. The callback holds on to it because the value is
        // read from it only when the video is paid.
        const engine::Ref<EnemyNumber> green = enemyNumber;
        OfferVideo("Green_Number_Collected", {this, [this, green] { PayGreenNumber(*green); }});
    } else {
        Add(value);
        // Doubling is a second addition, so a 10 adds 20. Bonus numbers count once.
        if (_activate2xMultiplier && !enemyNumber.isBonusNumber) Add(value);
    }
    Absorb(enemyNumber);
}

void NumberBehaviour::Absorb(EnemyNumber& enemyNumber) {
    enemyNumber.Hide();
    UpdateModel();
    audioSource->Play();
    Haptics::Get().PlayConstant(0.2f, 0, 0.2f);
    // The old flag decides: while one punch runs, further numbers start no other, and
    // OnTweenComplete opens the way for the next.
    if (!std::exchange(_isTweenPlaying, true)) {
        engine::tween::PunchScale(Object(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity)
            .OnComplete({this, &NumberBehaviour::OnTweenComplete});
    }
    // After UpdateModel, so that the newly spawned digits react and not the ones just hidden.
    for (Number* digit : currentNumberModels) digit->PickUp();
    TriggerPlayerNumberUpdateEvent(CurrentNumber);
}

void NumberBehaviour::PayGreenNumber(EnemyNumber& enemyNumber) {
    Add(enemyNumber.value);
    const engine::SceneObject& object = enemyNumber.Object();
    // The badge is the second child, so there must be at least two.
    if (object.Children().size() > kBadgeChild) object.Child(kBadgeChild).SetActive(false);
    UpdateModel();
    TriggerPlayerNumberUpdateEvent(CurrentNumber);
}

void NumberBehaviour::OnObstacleTrigger(std::string_view obstacleName) {
    if (!inVincible) Break(Blow::Cut, Format("_Reason_Triggered_With_Obstacle_{}", obstacleName));
}

void NumberBehaviour::OnMinusNumber(const MinusNumberEvent& e) {
    engine::Log("1");
    // Widened before the negation, because the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    Add(-std::int64_t{e.Value});
    // Exactly zero breaks the runner too. Returning before UpdateModel leaves _shownNumber at the
    // last value drawn, which the revive needs: 30 less 40 breaks at -10 and comes back as 30.
    if (CurrentNumber <= 0) return Break(Blow::Drained, "_Reason_Number_Value_Goes_Down_To_Zero");

    UpdateModel();
    Haptics::Get().PlayConstant(0.5f, 0, 0.2f);
    _fx_blue_Chunks->Play();
    ShowChange(Format(" - {}", e.Value), kLossColor);
    TriggerPlayerNumberUpdateEvent(CurrentNumber);
}

void NumberBehaviour::OnPlusNumber(const PlusNumberEvent& e) {
    Add(e.Value);
    UpdateModel();
    Haptics::Get().PlayConstant(0.5f, 0, 0.2f);
    if (ParticlePool* chunks = nullptr; ParticlePooler::Instance().GetParticlePool("chunk_blue", chunks)) {
        chunks->particle->Object().SetPosition(Object().Position());
        chunks->particle->Play();
    }
    ShowChange(Format(" + {:.7G}", static_cast<float>(CurrentNumber)), kGainColor);
    TriggerPlayerNumberUpdateEvent(CurrentNumber);
}

void NumberBehaviour::ShowChange(std::string text, engine::Color color) {
    deductionAndAdditionText->text = std::move(text);
    deductionAndAdditionText->color = color;
    // Off first, so that whatever animates the label begins again.
    deductionAndAdditionText->Object().SetActive(false);
    deductionAndAdditionText->Object().SetActive(true);
}

void NumberBehaviour::Break(Blow blow, std::string_view reason) {
    // The first break wins. Later ones do nothing until a revive clears the flag, so the sound,
    // the shake and the failure come once for each break.
    if (std::exchange(isNumberBroken, true)) return;
    run::RaiseSpeed(0);
    for (Number* digit : currentNumberModels | std::views::reverse) digit->BreakMesh();
    numberBreakaudioSource->Play();
    if (blow == Blow::Impact) cameraShakeFeedback->Play();
    Haptics::Get().PlayConstant(1, 0, blow == Blow::Cut ? 1 : 0.5f);
    _runFailure->Fail(reason);  // Unless it fell, and the fall has failed the run.
}

void NumberBehaviour::OnPlayerReviveEventReceived(const PlayerReviveEvent&) {
    // Without a revive point passed so far, the run resumes from the start position.
    _playerMovement->PlaceAt(_revivePointTransform ? _revivePointTransform->Position() : kRunnerStart);
    for (Number* digit : currentNumberModels | std::views::reverse) {
        digit->HideBreakMesh();
        digit->Show();
    }
    // Has to be cleared before the UpdateModel below, which returns at once while the number is
    // broken.
    isNumberBroken = false;

    // The value may have changed since the digits broke. If 30 was shown and 10 more arrived
    // afterwards, 40 is drawn now. A value of zero or less gives way to the shown one, which the
    // restored digits already display.
    if (CurrentNumber == _shownNumber) return;
    if (CurrentNumber > 0) {
        UpdateModel();
    } else {
        CurrentNumber = _shownNumber;
    }
    TriggerPlayerNumberUpdateEvent(CurrentNumber);
}

void NumberBehaviour::OnPlayerReviveCountDownTimerFinishedEventReceived(
    const PlayerReviveCountDownTimerFinishedEvent&) {
    // The revive event only puts the runner back in place. It starts to move here, when the
    // countdown ends.
    _playerMovement->RunOn();
    // After RunOn, which sets the normal speed and would otherwise undo the boost.
    if (_isSpeedBoosterActivated) run::RaiseSpeed(kBoostedSpeed);
}
