#include "engine/scene/world.h"

#include "engine/base/log.h"

namespace engine {

World::World() {
    top_.active_ = true;
    kept_ = top_.AddChild("Kept");
    scene_ = top_.AddChild("");
}

World::~World() {
    scene_->DestroyNow();
    kept_->DestroyNow();
}

void World::RegisterScene(std::string name, Prefab scene) {
    scenes_[std::move(name)] = std::move(scene);
}

void World::LoadScene(std::string_view name) {
    if (!scenes_.contains(name)) return LogError("There is no scene named \"{}\".", name);
    pendingScene_ = name;
}

void World::StartPending() {
    // By index, because a start may bring more components to life.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i];
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        updating_.emplace_back(component);
        lateUpdating_.emplace_back(component);
        component->OnStart();
    }
    awaitingStart_.clear();
}

void World::Update() {
    RunFrameCallbacks(updating_, &Component::OnUpdate, &Component::wantsUpdate_);
}

void World::LateUpdate() {
    RunFrameCallbacks(lateUpdating_, &Component::OnLateUpdate, &Component::wantsLateUpdate_);
}

void World::RunFrameCallbacks(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                              bool Component::*wanted) {
    // By index, because a callback may switch others on.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component && component->live_) (component->*callback)();
    }
    std::erase_if(components, [wanted](const Component* component) {
        return !component || !component->live_ || !(component->*wanted);
    });
}

void World::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (SceneObject* object = doomed_[i]) object->DestroyNow();
    }
    doomed_.clear();
    removedComponents_.clear();
    removedObjects_.clear();
}

void World::LoadPendingScene() {
    if (!pendingScene_) return;
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    scene_->DestroyNow();
    DestroyDoomed();
    scene_ = top_.Adopt(std::make_unique<SceneObject>(name));
    scene_->Build(scenes_.at(name));
    DestroyDoomed();  // A manager that found itself a duplicate must not start.
    StartPending();   // Now, so that no frame is drawn of a scene that has not set itself up.
}

}  // namespace engine
