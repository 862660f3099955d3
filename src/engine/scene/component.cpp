/*
 * Moves a component through its life by comparing its switch and its object's state with what it
 * was last told. Enabling, activation and destruction all go through `Refresh`, which calls the
 * hooks on a change and puts the component on the world's lists.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// The frame's lists drop a component that is not live, so that hidden things cost nothing.
void Rejoin(std::vector<Ref<Component>>& list, Component* component) {
    if (std::ranges::find(list, component, &Ref<Component>::Get) == list.end()) list.emplace_back(component);
}

}  // namespace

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

void Component::WhileLive(std::function<void(bool live)> follow) {
    if (live_) follow(true);
    followers_.push_back(std::move(follow));
}

void Component::DestroyNow() {
    if (destroyed_) return;
    NotifyDestroyed();
    EndLife();
    // The world takes ownership, so a component may destroy itself from one of its own methods.
    World::Get().removedComponents_.push_back(object_->Release(*this));
}

void Component::Refresh() {
    if (!created_ && !destroyed_ && object_->IsActive()) {
        created_ = true;
        OnCreate();
    }
    // Worked out after `OnCreate`, which may itself have flipped the switch or destroyed the
    // component.
    const bool live = enabled_ && !destroyed_ && object_->IsActive();
    if (live == live_) return;
    live_ = live;
    if (!live) {
        OnDisable();
        return Follow(false);
    }
    World& world = World::Get();
    if (!started_) world.awaitingStart_.emplace_back(this);
    // One switched off and on again may still be listed, and must not be updated twice a frame.
    if (started_ && wantsUpdate_) Rejoin(world.updating_, this);
    if (started_ && wantsLateUpdate_) Rejoin(world.lateUpdating_, this);
    Follow(true);
    OnEnable();
}

void Component::Follow(bool live) {
    for (const auto& follow : followers_) follow(live);
}

void Component::NotifyDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    // With `destroyed_` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    Refresh();
    if (created_) OnDestroy();
}

}  // namespace engine
