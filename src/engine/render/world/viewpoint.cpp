/*
 * Works out a camera's matrix and culling planes once, then answers visibility questions and fills
 * the uniforms that world shaders share. Position, direction and matrix are fixed at construction,
 * but layers, sky, haze and rotation are read from the camera when asked for, so the camera must
 * outlive the viewpoint.
 */
#include "engine/render/world/viewpoint.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kAuthoredAspect = 9.0f / 16;
/// A little below the horizon, where the ground is lost in the haze.
const Vec3 kWayAhead{0, -0.1f, 1};

Mat4 Projection(const Camera& camera, float aspect) {
    // On screens narrower than 9:16 the view grows taller to keep its width: an aspect of 0.45
    // gives a factor of 1.25, and 1.25 * 0.45 is again 0.5625.
    const float halfHeight =
        std::tan(radians(camera.fieldOfView) / 2) * std::max(1.0f, kAuthoredAspect / aspect);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, camera.nearDistance, camera.farDistance);
}

}  // namespace

Viewpoint::Viewpoint(const Camera& camera, Vec2 screenSize)
    : camera_(camera), eye_(camera.Object().Position()), forward_(camera.Object().Forward()) {
    Mat4 worldToEye = glm::mat4_cast(Inverse(camera.Object().Rotation()));
    // The matrix only rotates so far, so this is the eye's offset turned into the camera's axes.
    worldToEye[3] = worldToEye * Vec4{-eye_, 1};
    worldToClip_ = Projection(camera, screenSize.x / screenSize.y) * worldToEye;

    const Mat4 rows = glm::transpose(worldToClip_);
    const float reach = std::min(camera.farDistance, camera.hazeEnd);
    // Made by hand rather than from the matrix, so that it can stand where the haze ends: a far
    // distance of 100 and a haze end of 60 cull beyond 60.
    const Vec4 farPlane{-forward_, dot(forward_, eye_) + reach};
    // Clip space keeps -w <= x <= w, so the last row plus or minus another is not negative inside.
    // After the far plane come near, left, right, bottom and top.
    planes_ = {farPlane,          rows[3] + rows[2], rows[3] + rows[0],
               rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

Quat Viewpoint::Rotation() const {
    return camera_.Object().Rotation();
}

bool Viewpoint::SeesLayerOf(const SceneObject& object) const {
    // The shift binds before the `&`: a mask of 5 shows layers 0 and 2.
    return camera_.layers >> object.layer & 1;
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 normal{plane};
        // Takes the box's corner farthest along the normal. If even that is behind one plane, the
        // whole box is out; a box outside may still pass near the picture's corners.
        return dot(normal, center) + dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

void Viewpoint::Use(const gl::Program& program) const {
    program.Use();
    program.Set("worldToClip", worldToClip_);
    program.Set("eye", eye_);
    program.Set("skyBottom", Vec3{camera_.skyBottom});
    program.Set("skyTop", Vec3{camera_.skyTop});
    program.Set("skyGlow", camera_.skyGlow);
    // A w of 0 makes this a direction, so the eye's position has no effect.
    const Vec4 ahead = worldToClip_ * Vec4{kWayAhead, 0};
    // The floor keeps the division finite and its sign positive when the camera looks away from
    // that direction.
    program.Set("vanishingPoint", Vec2{ahead} / std::max(ahead.w, 0.001f));
    program.Set("hazeStart", camera_.hazeStart);
    program.Set("hazePerUnit", 1 / std::max(camera_.hazeEnd - camera_.hazeStart, 0.001f));
}

gl::Program WorldProgram(std::string_view name, std::string_view definitions) {
    // The line break ends a last `#define`, which would otherwise swallow the first line of the
    // shared source.
    return gl::Program(name, std::string(definitions) + "\n" + ReadAsset("shaders/view.glsl"));
}

}  // namespace engine
