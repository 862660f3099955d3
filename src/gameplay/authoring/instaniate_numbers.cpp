/*
 * Rebuilds a track number in a fixed order: old parts are removed, digits are set under the first
 * child, the number component is added, and a trigger box is fitted round the renderers. Tilt and
 * growth come last, because the box is measured from world bounds while the holder is untilted and
 * the object's local scale is 1. One choice of kind gives both the name's prefix and the digits'
 * material.
 */
#include "gameplay/authoring/instaniate_numbers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "gameplay/layers.h"
#include "gameplay/track/enemy_number.h"

using engine::Vec3;

namespace {

constexpr float kGrowthPerUnit = 0.0025f;
constexpr float kMostGrowth = 1.5f;

}  // namespace

void InstaniateNumbers::CreateNumber() {
    ResetScript();
    AddDigits();
    AddEnemyNumber();
    Object().name = AuthoredKind().namePrefix + std::to_string(numberToCreate);
    Object().layer = layers::kTrackNumbers;
    AddTriggerBox();
    Holder().SetRotation(engine::FromEuler(kDigitTilt));
    // A 1 keeps the scale of 1 that `ResetScript` set.
    if (numberToCreate == 1) return;
    // A 40 adds 0.1, for a scale of 1.1. From 600 on the growth stays at 1.5, for a scale of 2.5.
    const float growth = std::clamp(static_cast<float>(numberToCreate) * kGrowthPerUnit, 0.0f, kMostGrowth);
    Object().SetLocalScale(Vec3{1 + growth});
}

void InstaniateNumbers::ResetScript() {
    Object().SetLocalScale(Vec3{1});
    if (auto* box = Object().Get<engine::BoxCollider>()) box->DestroyNow();
    if (auto* number = Object().Get<Number>()) number->DestroyNow();
    Holder().SetRotation(engine::kNoRotation);
    DestroyChild();
}

void InstaniateNumbers::DestroyChild() {
    p.clear();
    // The children are gathered before the first is destroyed, so that removals do not disturb the
    // walk over `Children()`.
    for (const auto& child : Holder().Children()) p.emplace_back(*child);
    for (engine::SceneObject* child : p) child->DestroyNow();
}

engine::Bounds InstaniateNumbers::CalculateCombinedBounds() const {
    const auto renderers = Object().GetAllInChildren<engine::MeshRenderer>();
    // With no renderers, for instance when no digit model was found, the trigger box is made from
    // a default `Bounds` and the margins.
    if (renderers.empty()) return {};
    engine::Bounds bounds = renderers.front()->WorldBounds();
    for (const engine::MeshRenderer* renderer : renderers) bounds = bounds.Union(renderer->WorldBounds());
    return bounds;
}

InstaniateNumbers::Kind InstaniateNumbers::AuthoredKind() const {
    if (isBiggerNumber) return {"Red_Number_", redMaterial};
    if (isAdNumber) return {"Green_Number_", greenMaterial};
    if (isBonusNumber) return {"Bonus_Number_", bonusMaterial};
    return {"Blue_Number_", blueMaterial};
}

void InstaniateNumbers::AddDigits() {
    const std::string text = std::to_string(numberToCreate);
    const auto count = static_cast<float>(text.size());
    // There is one gap fewer than there are digits: three digits of size 2 with a spacing of 1
    // span 2 * 3 + 1 * 2 = 8.
    const float width = fontSize * count + spacing * (count - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string name(1, text[i]);
        const engine::Prefab* model = engine::Resources::Get().Load("Pickables/" + name);
        if (!model) {
            engine::LogError("There is no digit model for \"{}\".", name);
            // The position depends on the index alone, so a missing model leaves a gap and the
            // other digits keep their places.
            continue;
        }
        engine::SceneObject& digit = Holder().Instantiate(*model, name);
        // Centres the row on the holder: in the example of width 8, the digits' middles lie at x
        // -3, 0 and 3.
        digit.SetLocalPosition(
            {(fontSize - width) * 0.5f + (fontSize + spacing) * static_cast<float>(i), 0, 0});
        digit.Require<engine::MeshRenderer>().material = AuthoredKind().material;
    }
}

void InstaniateNumbers::AddEnemyNumber() {
    auto& number = Object().Add<EnemyNumber>();
    number.value = numberToCreate;
    number.redMaterial = redMaterial;
    number.blueMaterial = blueMaterial;
    number.bonusMaterial = bonusMaterial;
    number.isBiggerNumber = isBiggerNumber;
    number.isGreenNumber = isAdNumber;
    number.isBonusNumber = isBonusNumber;
}

void InstaniateNumbers::AddTriggerBox() {
    const engine::Bounds bounds = CalculateCombinedBounds();
    const Vec3 margins{leftOffset + rightOffset, 0, forwardOffset + backwardOffset};
    const Vec3 shift = Vec3{rightOffset - leftOffset, 0, forwardOffset - backwardOffset} * 0.5f;
    // Subtracting the object's position turns the world centre into an offset from the object.
    // Scale is not allowed for, so this must run before `CreateNumber` applies the growth.
    Object()
        .Add<engine::BoxCollider>(bounds.Size() + margins, bounds.Center() - shift - Object().Position())
        .SetTrigger(true);
}
