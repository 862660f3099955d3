/*
 * Builds, moves, switches and tears down the object tree. Ownership passes from parent to parent
 * through `LeaveParent` and `Adopt`, and on destruction to the world. Switching, reparenting and
 * finishing a prefab end in `RefreshActivity`, which first settles `active_` over the subtree and
 * then has the affected components refresh themselves.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    // The item must be in the list.
    const auto found = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
    child.localPosition_ = localPosition;
    // A new child has no components to tell, so the state is copied without a refresh.
    child.active_ = active_;
    return child;
}

SceneObject& SceneObject::Instantiate(const Prefab& prefab, std::string childName) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
    child.Build(prefab);
    return child;
}

void SceneObject::Build(const Prefab& prefab) {
    // While this is set the object counts as inactive, so components that the prefab adds are not
    // created until their fields and siblings are in place.
    beingBuilt_ = true;
    prefab(*this);
    beingBuilt_ = false;
    RefreshActivity();
}

SceneObject* SceneObject::Find(std::string_view objectName) const {
    for (const auto& child : children_) {
        if (child->name == objectName) return child.get();
        if (SceneObject* found = child->Find(objectName)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &World::Get().Scene();
    if (parent == parent_) return;
    // The world pose is read before the move, while the old parent still shapes it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent->Adopt(LeaveParent());
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent->Scale();
    // A world scale of 2 under a parent of 4 becomes a local 0.5. A flattened parent would mean
    // dividing by zero, so the local scale then stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    RefreshActivity();
}

void SceneObject::KeepAcrossLoads() {
    SetParent(&World::Get().Kept());
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->InvalidatePose();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    return TakeOut(std::exchange(parent_, nullptr)->children_, this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.Refresh();
    return attached;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    return TakeOut(components_, &component);
}

void SceneObject::SetActive(bool active) {
    switchedOn_ = active;
    RefreshActivity();
}

// The whole subtree changes state before any component hears of it, so that each finds the others as they
// will be. Plain pointers are safe here: the world frees nothing before the end of the frame.
void SceneObject::RefreshActivity() {
    // One list for all calls, so that none allocates. A call from inside a refresh works on top of it.
    static std::vector<Component*> affected;
    // If an outer refresh has listed 3 components and one of them switches another object with 2,
    // the inner call starts at 3, refreshes entries 3 and 4 and cuts the list back to 3. Indices
    // stay valid when the list grows and moves.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = switchedOn_ && !beingBuilt_ && parent_ && parent_->active_;
    // Descendants depend only on this state and their own switches and build flags, so an
    // unchanged object ends the walk.
    if (active == active_) return;
    active_ = active;
    if (active) ++activations_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    World::Get().doomed_.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // A hook that destroys this object again while it is being torn down ends here.
    if (std::exchange(destroyed_, true)) return;
    std::vector<SceneObject*> objects;
    GatherSubtree(objects);
    for (SceneObject* object : objects) {
        // By index, with the size read anew, because `OnDestroy` may add components.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->NotifyDestroyed();
    }
    for (SceneObject* object : objects) {
        for (const auto& component : object->components_) component->EndLife();
        object->destroyed_ = true;
        object->active_ = false;
        object->EndLife();
    }
    World::Get().removedObjects_.push_back(LeaveParent());
}

void SceneObject::GatherSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : children_) child->GatherSubtree(objects);
}

}  // namespace engine
