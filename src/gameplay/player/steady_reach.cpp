#include "gameplay/player/steady_reach.h"

#include "engine/physics/collider.h"
#include "gameplay/player/number_behaviour.h"

void SteadyReach::OnStart() {
    number_ = Object().Require<NumberBehaviour>();
}

void SteadyReach::OnLateUpdate() {
    const float shrink = number_->RestingScale() / Object().LocalScale().x;
    for (Number* digit : number_->Digits()) {
        // A digit is only ever tilted about x, so its offset along the row is the same in its own space.
        const engine::Vec3 offset = digit->Object().LocalPosition();
        auto& collider = digit->Object().Require<engine::BoxCollider>();
        collider.size = box.Size() * shrink;
        collider.center = (offset + box.Center()) * shrink - offset;
    }
}
