/*
 * Switches the collider off on a launch, and a delayed call restores it three seconds later.
 */
#include "gameplay/track/jump_point.h"

namespace {

constexpr float kRestSeconds = 3;

}  // namespace

void JumpPoint::Hide() {
    _collider->SetEnabled(false);
    CallLater(kRestSeconds, &JumpPoint::ReEnableCollider);
}

void JumpPoint::ReEnableCollider() {
    _collider->SetEnabled(true);
}
