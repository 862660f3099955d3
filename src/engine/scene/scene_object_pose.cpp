/*
 * Keeps each object's pose relative to its parent and works out the world matrix only when it is
 * read. A setter marks the subtree stale through `InvalidatePose`; `WorldMatrix` then rebuilds the
 * stale matrices from the parents down and caches them. The world setters convert to local values
 * first.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Only a rotation that has drifted is normalised, so writing back what was read changes nothing.
    constexpr float kDrift = 1e-6f;
    localRotation_ = std::abs(dot(rotation, rotation) - 1) > kDrift ? glm::normalize(rotation) : rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::Scale() const {
    const Mat4& matrix = WorldMatrix();
    return {length(Vec3{matrix[0]}), length(Vec3{matrix[1]}), length(Vec3{matrix[2]})};
}

void SceneObject::SetPosition(Vec3 position) {
    if (!parent_) return SetLocalPosition(position);
    const glm::mat3 parentAxes{parent_->WorldMatrix()};
    if (glm::determinant(parentAxes) == 0) return;  // No local position reaches out of a flattened parent.
    // Under an unturned parent at x = 10 with scale 2, a world x of 14 gives (14 - 10) / 2 = 2.
    SetLocalPosition(glm::inverse(parentAxes) * (position - parent_->Position()));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (poseIsStale_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns applies the scale before the rotation, along the object's own axes.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4{localPosition_, 1};
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        poseIsStale_ = false;
    }
    return worldMatrix_;
}

void SceneObject::InvalidatePose() {
    // Already stale means that the whole subtree is too, so repeated moves between reads stop here
    // and components hear of the first only.
    if (std::exchange(poseIsStale_, true)) return;
    for (const auto& component : components_) component->OnPoseChanged();
    for (const auto& child : children_) child->InvalidatePose();
}

}  // namespace engine
