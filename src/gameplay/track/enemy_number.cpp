/*
 * Colours a track number by comparing it with the runner's, and swaps it for shards when it
 * breaks. Start gathers the renderers and the collider, and a delayed call then does the first
 * colouring. Later updates reach a number only if it was marked as bigger when it was enabled.
 * Both routes end in one judging step, which leaves hidden and green numbers as they are.
 */
#include "gameplay/track/enemy_number.h"

#include <algorithm>

#include "ads/hybrid_ad_manager.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/pools/breakable_object_pooler.h"

using KestrumPlugin::EventManager;

namespace {

/// Long enough for the runner to have set the number that this run starts with.
constexpr float kFirstColourDelay = 0.25f;

}  // namespace

void EnemyNumber::OnCreate() {
    EventManager::AddListener(this, &EnemyNumber::OnPlayerStartingNumber);
}

void EnemyNumber::OnEnable() {
    if (isBiggerNumber) EventManager::AddListener(this, &EnemyNumber::OnPlayerNumberUpdate);
}

void EnemyNumber::OnStart() {
    Init();
    CallLater(kFirstColourDelay, &EnemyNumber::ConfigureNumberSettings);
}

void EnemyNumber::OnDisable() {
    EventManager::RemoveListener(this, &EnemyNumber::OnPlayerStartingNumber);
    EventManager::RemoveListener(this, &EnemyNumber::OnPlayerNumberUpdate);
}

void EnemyNumber::Init() {
    // Renderers that were assigned beforehand are kept, and the early red paint is then skipped
    // along with the search.
    if (renderers.empty()) AssignReferences();
    _collider = Object().Require<engine::Collider>();
    isInit = true;
}

void EnemyNumber::AssignReferences() {
    for (engine::MeshRenderer* renderer : Object().GetAllInChildren<engine::MeshRenderer>()) {
        renderers.emplace_back(renderer);
    }
    if (isBiggerNumber) Paint(redMaterial);
}

void EnemyNumber::SetShown(bool shown) {
    for (engine::MeshRenderer* renderer : renderers) renderer->SetEnabled(shown);
    _collider->SetEnabled(shown);
    isHidden = !shown;
}

void EnemyNumber::BreakMesh() {
    Hide();
    // One renderer breaks per character of the value: 125 uses the first three. The minimum keeps
    // the index in range when there are fewer renderers than that.
    const std::size_t digits = std::min(std::to_string(value).size(), renderers.size());
    for (std::size_t i = 0; i < digits; ++i) {
        const engine::Vec3 place = renderers[i]->Object().Position();
        Number* shards =
            BreakableObjectPooler::Instance().SpawnFromPool("Red", place, engine::kNoRotation, nullptr);
        if (shards) shards->BreakMesh();
    }
}

void EnemyNumber::GreenNumberRewardedCheck() {
    if (isGreenNumber) Object().SetActive(KestrumPlugin::HybridAdManager::Instance().IsRewardedReady());
}

void EnemyNumber::ConfigureNumberSettings() {
    Judge(value > NumberBehaviour::PlayerStartingNumber);
}

void EnemyNumber::OnPlayerNumberUpdate(const PlayerNumberUpdateEvent& e) {
    // Strict, as in the first colouring: for a value of 10, a runner at 9 makes it red and a
    // runner at 10 makes it blue.
    Judge(e.Value < static_cast<float>(value));
}

void EnemyNumber::Judge(bool isBigger) {
    if (isGreenNumber || isHidden) return;
    // A bonus number is never marked as bigger, whatever the comparison gave.
    isBiggerNumber = isBigger && !isBonusNumber;
    Paint(isBonusNumber ? bonusMaterial : isBigger ? redMaterial : blueMaterial);
}

void EnemyNumber::Paint(const engine::MaterialRef& material) {
    for (engine::MeshRenderer* renderer : renderers) renderer->material = material;
}
