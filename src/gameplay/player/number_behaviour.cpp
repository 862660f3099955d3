// The runner's value, and the row of digits that shows it.

#include "gameplay/player/number_behaviour.h"

#include <algorithm>
#include <ranges>

#include "core/data/data_handler.h"
#include "engine/base/saturate.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/pools/object_pooler.h"
#include "gameplay/track/interactable.h"

using engine::Vec3;
using KestrumPlugin::EventManager;

namespace {

// The distance between the centres of neighbouring digits, before the row is scaled.
constexpr float kPitch = 0.175f;
constexpr float kGrowthPerUnit = 0.002f;
// Reached at 250, since 250 * 0.002 = 0.5, so the digits are never drawn at more than 1.5 times
// their size.
constexpr float kMostGrowth = 0.5f;

// Counts characters, not digits, so a minus sign takes a place in the row too.
float CharactersOf(std::int64_t number) {
    return static_cast<float>(std::to_string(number).size());
}

float ScaleOf(std::int64_t number) {
    // Without this case a 1 would be drawn at 1.002. Zero and negative numbers also get 1, through
    // the clamp.
    if (number == 1) return 1;
    return 1 + std::clamp(static_cast<float>(number) * kGrowthPerUnit, 0.0f, kMostGrowth);
}

}  // namespace

void NumberBehaviour::OnEnable() {
    EventManager::AddListener(this, &NumberBehaviour::OnMinusNumber);
    EventManager::AddListener(this, &NumberBehaviour::OnPlusNumber);
    EventManager::AddListener(this, &NumberBehaviour::OnIncreaseNumberLevel);
    EventManager::AddListener(this, &NumberBehaviour::OnGameStart);
    EventManager::AddListener(this, &NumberBehaviour::OnPlayerReviveCountDownTimerFinishedEventReceived);
    EventManager::AddListener(this, &NumberBehaviour::OnPlayerReviveEventReceived);
}

void NumberBehaviour::OnStart() {
    _activate2xMultiplier = false;
    const int level = KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().currentNumberLevel;
    startingNumber = level == 0 ? kFirstNumber : level;
    objectPooler = Object().Require<ObjectPooler>();
    _playerMovement = Object().GetInParents<PlayerMovement>();
    _runFailure = Object().GetInParents<RunFailure>();
    PlayerStartingNumber = startingNumber;
    SetNumber(startingNumber);
}

void NumberBehaviour::OnUpdate() {
    // A broken number neither probes nor collects. The obstacle met last is told to stop on every
    // frame until the revive.
    if (isNumberBroken) {
        if (_currInteractable) _currInteractable->StopInteract();
        return;
    }
    CollectDigits();
    engine::Log("Update Is Running.");
    Probe();
}

void NumberBehaviour::SetNumber(std::int64_t newNumber) {
    CurrentNumber = newNumber;
    UpdateModel();
}

void NumberBehaviour::Add(std::int64_t amount) {
    // The sum is formed in floating point, where two 64-bit values cannot overflow, and only then
    // brought back to the integer type.
    CurrentNumber = engine::Saturate<std::int64_t>(static_cast<long double>(CurrentNumber) + amount);
}

void NumberBehaviour::UpdateModel() {
    // What arrives after a break still counts, but shows only at the revive.
    if (isNumberBroken) return;

    for (Number* digit : currentNumberModels | std::views::reverse) digit->Hide();
    currentNumberModels.clear();
    // Must come before RestingScale below, which reads it. A later break leaves it as it is, and
    // the revive compares against it.
    _shownNumber = CurrentNumber;
    for (const char character : std::to_string(CurrentNumber)) {
        PlayerNumber* digit =
            objectPooler->SpawnFromPool({&character, 1}, Object().Position(), engine::kNoRotation, &Object());
        if (digit) {
            digit->Show();
            currentNumberModels.emplace_back(digit);
        } else {
            // A digit that cannot be spawned is left out, and those after it move up one place.
            engine::LogWarning("Failed to spawn digit model for digit: {}", character);
        }
        _numberCollectParticle->Play();
        UpdateNumberSpacing();
    }
    Object().SetLocalScale(Vec3{RestingScale()});
}

void NumberBehaviour::UpdateNumberSpacing() {
    // Centres the row on the runner. Three characters give (1 - 3) * 0.175 / 2 = -0.175, so the
    // digits stand at -0.175, 0 and 0.175. The length is that of the whole number, so digits
    // already placed do not shift while UpdateModel adds the rest.
    const float first = (1 - CharactersOf(CurrentNumber)) * kPitch / 2;
    for (std::size_t i = 0; i < currentNumberModels.size(); ++i)
        currentNumberModels[i]->Object().SetLocalPosition({first + static_cast<float>(i) * kPitch, 0, 0});
}

float NumberBehaviour::RestingScale() const {
    return ScaleOf(_shownNumber);
}

float NumberBehaviour::HalfWidthOf(std::int64_t number) {
    // For 250 this is 3 * 0.175 / 2 * 1.5, about 0.39.
    return CharactersOf(number) * kPitch / 2 * ScaleOf(number);
}

void NumberBehaviour::TriggerPlayerNumberUpdateEvent(std::int64_t currentNumber) {
    Events::PlayerNumberUpdateEvent.Value = static_cast<float>(currentNumber);
    EventManager::RaiseEvent(Events::PlayerNumberUpdateEvent);
}

void NumberBehaviour::OnIncreaseNumberLevel(const IncreaseNumberLevelEvent& e) {
    // Replaces the value instead of adding to it, and raises no PlayerNumberUpdateEvent.
    SetNumber(e.Value);
}
