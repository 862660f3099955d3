/*
 * Turns the colliders of a level into sights that the route planner can reason about. The
 * constructor sorts each collider by the components of its object and drops those without a known
 * effect. Watch then follows the bounds and the sideways movement, and Between hands out the
 * sights in a stretch of track. Watch has to run before Between, since the bounds are not filled
 * in at construction.
 */
#include "playtest/autoplay/survey.h"

#include <optional>

#include "gameplay/layers.h"
#include "gameplay/track/cutter_box.h"
#include "gameplay/track/disc_button.h"
#include "gameplay/track/enemy_number.h"
#include "gameplay/track/flags.h"
#include "gameplay/track/jump_point.h"
#include "gameplay/track/minus_box.h"
#include "gameplay/track/minus_number_saw.h"
#include "gameplay/track/pickup.h"
#include "gameplay/track/red_block.h"

namespace playtest {
namespace {

using Effect = Sight::Effect;

// Met by the runner's digits, so Prospect adds their half width to the reach sideways.
Sight Touched(Effect effect, double value = 0) {
    return {.effect = effect, .value = value};
}

// Met by the ray, so Prospect counts no width for the runner but looks further ahead.
Sight Probed(Effect effect, double value = 0) {
    return {.effect = effect, .value = value, .isProbed = true};
}

// The first match wins, so the order matters: an object tagged as ground is a floor whatever
// components it has.
std::optional<Sight> Recognise(const engine::SceneObject& object) {
    if (object.tag == tags::kGround) return Touched(Effect::Floor);
    if (const auto* number = object.Get<EnemyNumber>()) {
        // Green is tested before bonus, and its value is left out because Prospect charges a fixed
        // cost for a video.
        if (number->isGreenNumber) return Touched(Effect::Video);
        return Touched(number->isBonusNumber ? Effect::Gift : Effect::Number, number->value);
    }
    if (const auto* saw = object.Get<MinusNumberSaw>())
        return Touched(saw->breakNumberOnTrigger ? Effect::Deadly : Effect::Saw);
    // Keeps the pad itself, from which Prospect reads the jump's forces on contact.
    if (auto* pad = object.Get<JumpPoint>()) return Sight{.effect = Effect::Pad, .pad = pad};
    if (object.Get<DiscButton>()) return Touched(Effect::Disc);
    if (const auto* flag = object.Get<PlusFlagObstacle>()) return Probed(Effect::Gift, flag->value);
    if (const auto* flag = object.Get<MinusFlagObstacle>()) return Probed(Effect::Toll, flag->value);
    if (const auto* box = object.Get<MinusNumberObstacle>()) return Probed(Effect::Toll, box->value);
    if (const auto* box = object.Get<Cube_Cutter_Test>()) return Probed(Effect::Toll, box->value);
    if (object.Get<RedBlock>()) return Probed(Effect::Deadly);
    if (object.Get<Pickup>() || object.Get<BonusGate>()) return Probed(Effect::Video);
    return std::nullopt;
}

}  // namespace

Survey::Survey(const engine::SceneObject& level) {
    // One sight for each collider, so an object with two colliders can be met twice. Effect and
    // value are read here once; Watch does not renew them.
    for (engine::Collider* collider : level.GetAllInChildren<engine::Collider>()) {
        std::optional<Sight> sight = Recognise(collider->Object());
        if (!sight) continue;
        sight->collider = collider;
        sights_.push_back(std::move(*sight));
    }
}

void Survey::Watch(double time) {
    for (Sight& sight : sights_) {
        // A sight whose collider is gone keeps its old bounds, and Between passes over it.
        if (!sight.collider) continue;
        sight.bounds = sight.collider->WorldBounds();
        sight.sway.Watch(time, sight.bounds.Center().x);
    }
}

std::vector<const Sight*> Survey::Between(float nearZ, float farZ) const {
    std::vector<const Sight*> found;
    for (const Sight& sight : sights_) {
        // Checked at each call, so what is no longer live drops out of the next plan.
        const bool isThere = sight.collider && sight.collider->IsLive();
        // Overlap is enough: a floor from 8 to 30 is found between 10 and 18. The pointers lead
        // into sights_, which does not grow after construction.
        if (isThere && sight.bounds.max.z >= nearZ && sight.bounds.min.z <= farZ) found.push_back(&sight);
    }
    return found;
}

}  // namespace playtest
