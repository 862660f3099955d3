#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A template: fills an empty object with components and children, and sets their authored fields.
using Prefab = std::function<void(SceneObject&)>;

/// A node of the scene: a pose, components and children. Its parent owns it; everyone else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    /// From 0 to 31. Physics reads it when a collider is switched on.
    int layer = 0;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    // Hierarchy.

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3{0});
    /// A child built whole by the prefab, and only then created.
    SceneObject& Instantiate(const Prefab& prefab, std::string childName = {});
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    /// The first object of that name below this one, depth first; null when there is none.
    SceneObject* Find(std::string_view objectName) const;
    /// Keeps the world pose. No parent means the top of the loaded scene.
    void SetParent(SceneObject* parent);
    /// Moves the object out of its scene, so that it survives every later load.
    void KeepAcrossLoads();

    // Components.

    /// On an active object outside a prefab, the component is created before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The first component that is a `T` (which may be an interface); null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// For a component that the object is authored to have.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) Panic(__PRETTY_FUNCTION__);
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this object and its active descendants, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> found = GetAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Lifetime.

    /// Components are created, enabled or disabled before this returns.
    void SetActive(bool active);
    /// The object's own switch.
    bool IsSwitchedOn() const { return switchedOn_; }
    /// Switched on, like everything above it.
    bool IsActive() const { return active_; }
    /// How often the object has become active.
    unsigned Activations() const { return activations_; }
    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    void DestroyNow();

    // Pose. For an element of the UI, the local position is its anchored position.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const;
    /// Exact unless a stretched parent has a turned child.
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    const Mat4& WorldMatrix() const;

private:
    friend class Component;
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found, bool descend) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!descend) return;
        for (const auto& child : children_) {
            if (child->switchedOn_) child->Collect(found, true);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void Build(const Prefab& prefab);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void GatherSubtree(std::vector<SceneObject*>& objects);
    void InvalidatePose();

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    /// While set, it is also set on every descendant.
    mutable bool poseIsStale_ = true;

    unsigned activations_ = 0;
    bool switchedOn_ = true;
    bool active_ = false;
    bool beingBuilt_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
