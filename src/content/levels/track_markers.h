#pragma once

#include "content/levels/site.h"
#include "gameplay/track/pickup.h"

namespace content {

void AddJumpPad(const Site& site, const Entry& entry);
/// The button, and the sunken bridge that it raises.
void AddDiscButton(const Site& site, const Entry& entry);
void AddBonusGate(const Site& site, const Entry& entry);
void AddPickup(const Site& site, const Entry& entry, PickupId id);
void AddRevivePoint(const Site& site, const Entry& entry);

}  // namespace content
