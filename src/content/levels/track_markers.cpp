/*
 * Builds the jump pads, disc buttons, bonus gates, pickups and revive points of a track. The
 * functions share a pattern: make an object at the entry's place, dress it with a model, add a
 * trigger for the runner to touch, and add the gameplay component with its settings. A disc button
 * also brings its own bridge, and a revive point is centred on the floor beneath it.
 */
#include "content/levels/track_markers.h"

#include <algorithm>
#include <cmath>

#include "content/levels/floors.h"
#include "content/models/markers.h"
#include "content/models/pickups.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/track/disc_button.h"
#include "gameplay/track/jump_point.h"

namespace content {
namespace {

namespace tween = engine::tween;
using engine::SceneObject;
using engine::Vec3;

/// The runner's digits ride a little above the ground, so what they must touch is taller than it looks.
constexpr float kTouchHeight = 0.16f;

/// A jump that carries the runner about 3 units.
constexpr float kJumpSpeed = 7.5f;
constexpr float kJumpForwardSpeed = 2;
constexpr float kBounceSpeed = 1.2f;
constexpr float kBounceForwardSpeed = 0.5f;

/// A sunken bridge catches nobody before the fall has failed the level.
constexpr float kSunkenDepth = kFatalDepth + 0.3f;
constexpr float kPressSeconds = 0.12f;
constexpr float kRaiseSeconds = 0.5f;

}  // namespace

void AddJumpPad(const Site& site, const Entry& entry) {
    // A wide pad is several models over one trigger: a second trigger would launch the runner again.
    SceneObject& object = site.Place("Jump Pad", entry);
    // Rounds to whole pads, but never below one: an entry without a width still gets a single
    // tile.
    const float tiles = std::max(1.0f, std::round(entry.width / kJumpPadSize.x));
    for (float tile = 0; tile < tiles; ++tile) {
        // Centres the row on the object: two tiles lie at -0.5 and 0.5 pad widths, three at -1, 0
        // and 1.
        DressJumpPad(object.AddChild("Tile", engine::kRight * (tile - (tiles - 1) / 2) * kJumpPadSize.x));
    }
    AddTrigger(object, {tiles * kJumpPadSize.x, kTouchHeight, kJumpPadSize.z / 2});
    auto& pad = object.Add<JumpPoint>();
    pad.jumpForce = kJumpSpeed;
    pad.forwardForce = kJumpForwardSpeed;
    pad.bounceForce = kBounceSpeed;
    pad.bounceforwardForce = kBounceForwardSpeed;
}

void AddDiscButton(const Site& site, const Entry& entry) {
    SceneObject& bridge = AddBridge(site, entry.floor);
    // The slab is made at track level and lowered by 1.1 + 0.3 = 1.4, so raising it means moving
    // its local height back to 0.
    bridge.SetLocalPosition(bridge.LocalPosition() - engine::kUp * kSunkenDepth);

    SceneObject& object = site.Place("Disc Button", entry);
    const DiscButtonParts parts = DressDiscButton(object);
    auto& press = parts.disc.Add<engine::TweenAnimation>();
    // The tween holds the bridge by reference, so the bridge must still exist whenever the button
    // is pressed. Both moves start together: the disc is down after 0.12 seconds, while the bridge
    // takes 0.5 and overshoots a little before it settles.
    press.makeTween = [&bridge](SceneObject& disc) {
        return tween::Sequence(disc)
            .Append(tween::MoveLocalY(disc, -kDiscTravel, kPressSeconds))
            .Join(tween::MoveLocalY(bridge, 0, kRaiseSeconds).SetEase(engine::Ease::OutBack));
    };

    AddTrigger(object, {2 * kDiscRadius, kTouchHeight, 2 * kDiscRadius});
    auto& button = object.Add<DiscButton>();
    button._discAnimation = press;
    button._discCollider = AddTrigger(parts.disc, {kDiscRadius, kDiscTravel, kDiscRadius});
    button._audioSource = AddSound(object, "disc");
    button._canvas = parts.hint;
}

void AddBonusGate(const Site& site, const Entry& entry) {
    SceneObject& object = site.Place("Bonus Gate", entry);
    DressBonusGate(object);
    AddTrigger(object, {kBonusGateWidth, kBonusGateHeight, 0.06f});
    object.Add<BonusGate>();
}

void AddPickup(const Site& site, const Entry& entry, PickupId id) {
    // Indexed by the value of the id, so the order must match that of PickupId, and a new id needs
    // a look here.
    constexpr PowerUp kLooks[] = {PowerUp::Magnet, PowerUp::Shield, PowerUp::Gift, PowerUp::Multiplier,
                                  PowerUp::Speed};
    SceneObject& object = site.Place("Pickup", entry);
    DressPickup(object, kLooks[static_cast<int>(id)]);
    AddTrigger(object, kPickupSize * Vec3{1.3f, 1, 1});
    object.Add<Pickup>().pickupId = id;
}

void AddRevivePoint(const Site& site, const Entry& entry) {
    // Dereferenced without a check: ReadLevel refuses a revive point that has no ground beneath
    // it, so a plan made any other way must keep that rule.
    const Floor& floor = *site.plan.FloorUnder(entry.position);
    // Centred on the floor so that the model spans its width. It does not go through Place, so a
    // slide on the entry has no effect.
    SceneObject& object = site.root.AddChild("Revive Point", {floor.x, 0, entry.position.z});
    DressRevivePoint(object, site.palette, floor.width);
    AddCurtain(object);
    // The spot undoes the centring: with the floor at x = 1 and the entry at 1.5, it sits 0.5 to
    // the side, at the entry's own x.
    object.Add<RevivePoint>()._revivePoint = object.AddChild("Spot", {entry.position.x - floor.x, 0, 0});
}

}  // namespace content
