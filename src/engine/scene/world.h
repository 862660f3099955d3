#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// The loaded scene and the objects kept across loads, with the lifecycle of their components.
class World : public Ambient<World> {
public:
    World();
    ~World();

    /// A scene is a prefab: it is built whole, then created and enabled, and only then started.
    void RegisterScene(std::string name, Prefab scene);
    /// Replaces the loaded scene at the end of the frame.
    void LoadScene(std::string_view name);
    /// The top of the loaded scene, named after it. Before the first load it is an empty scene.
    SceneObject& Scene() const { return *scene_; }
    SceneObject& Kept() const { return *kept_; }

    /// The first `T` on an active object, kept or loaded.
    template <class T>
    T* FindActive() const {
        return top_.GetInChildren<T>();
    }

    // The world's share of a frame, in the order `Engine::Frame` runs them.
    void StartPending();
    void Update();
    void RunDueRoutines() { scheduler_.RunDue(); }
    void LateUpdate();
    void DestroyDoomed();
    void LoadPendingScene();

private:
    friend class Component;
    friend class SceneObject;

    void RunFrameCallbacks(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                           bool Component::*wanted);

    SceneObject top_{"World"};
    Ref<SceneObject> kept_;
    Ref<SceneObject> scene_;
    std::map<std::string, Prefab, std::less<>> scenes_;
    std::optional<std::string> pendingScene_;

    Scheduler scheduler_;
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> lateUpdating_;
    std::vector<Ref<SceneObject>> doomed_;
    /// Destroyed, but freed only at the end of the frame: their code may still be on the stack.
    std::vector<std::unique_ptr<SceneObject>> removedObjects_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
};

}  // namespace engine
