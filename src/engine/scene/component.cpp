#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().scheduler_.Start(*this, std::move(routine));
}

void Component::Schedule(float seconds, Callback<> call) {
    World::Get().scheduler_.CallLater(seconds, std::move(call));
}

void Component::DestroyNow() {
    if (destroyed_) return;
    NotifyDestroyed();
    EndLife();
    World::Get().removedComponents_.push_back(object_->Release(*this));
}

void Component::Refresh() {
    if (!created_ && !destroyed_ && object_->IsActive()) {
        created_ = true;
        OnCreate();
    }
    const bool live = enabled_ && !destroyed_ && object_->IsActive();
    if (live == live_) return;
    live_ = live;
    if (!live) return OnDisable();
    if (!started_) World::Get().awaitingStart_.emplace_back(this);
    OnEnable();
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    Refresh();
    if (created_) OnDestroy();
}

}  // namespace engine
