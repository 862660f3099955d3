/*
 * Turns a level plan into scene objects under the site's root. The start pad comes first, then the
 * entries in the order of the plan, and last the finish, the fall triggers and the scenery. The
 * finish has to come before the other two, since both are sized by the length that it returns.
 * Choosing a builder for an entry is all that happens per kind here; the models, triggers and
 * gameplay components come from the functions called.
 */
#include "content/levels/level_builder.h"

#include "content/levels/finish.h"
#include "content/levels/floors.h"
#include "content/levels/track_markers.h"
#include "content/levels/track_numbers.h"
#include "content/levels/track_obstacles.h"
#include "content/models/track.h"
#include "gameplay/player/player_movement.h"

namespace content {
namespace {

// There is no default case, so a kind that is missing here would pass through the switch and add
// nothing to the track.
void Build(const Site& site, const Entry& entry) {
    switch (entry.kind) {
        case EntryKind::Ground:
            return AddGround(site, entry.floor);
        case EntryKind::Bridge:
            // The returned slab matters only to a disc button, which moves its bridge; a fixed
            // bridge stays where it is put.
            return static_cast<void>(AddBridge(site, entry.floor));
        case EntryKind::Number:
        case EntryKind::Green:
        case EntryKind::Bonus:
            return MakeTrackNumber(site.Place("Number", entry), entry.kind, entry.value);
        case EntryKind::Plus:
        case EntryKind::Minus:
            return AddFlag(site, entry);
        case EntryKind::MinusBox:
            return AddMinusBox(site, entry);
        case EntryKind::CutterBox:
            return AddCutterBox(site, entry);
        case EntryKind::Saw:
        case EntryKind::RedSaw:
            return AddSaw(site, entry);
        case EntryKind::Block:
            return AddRedBlock(site, entry);
        case EntryKind::Pad:
            return AddJumpPad(site, entry);
        case EntryKind::Disc:
            return AddDiscButton(site, entry);
        case EntryKind::Gate:
            return AddBonusGate(site, entry);
        case EntryKind::Magnet:
            return AddPickup(site, entry, PickupId::Magent);
        case EntryKind::Shield:
            return AddPickup(site, entry, PickupId::Shield);
        case EntryKind::Gift:
            return AddPickup(site, entry, PickupId::Gift);
        case EntryKind::Double:
            return AddPickup(site, entry, PickupId::Multiplier);
        case EntryKind::Speed:
            return AddPickup(site, entry, PickupId::Speed);
        case EntryKind::Revive:
            return AddRevivePoint(site, entry);
    }
}

}  // namespace

void BuildLevel(const Site& site, unsigned seed) {
    DressStartPad(site.root.AddChild("Start", {kRunnerStart.x, 0, kRunnerStart.z}), site.palette);
    for (const Entry& entry : site.plan.entries) Build(site, entry);
    const float length = AddFinish(site);
    AddFallTriggers(site, length);
    DressScenery(site.root.AddChild("Scenery"), site.palette, length, seed);
}

}  // namespace content
