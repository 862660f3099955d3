#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/gl/program.h"

namespace engine {

class Camera;
class SceneObject;

/// What a camera sees in one frame.
class Viewpoint {
public:
    Viewpoint(const Camera& camera, Vec2 screenSize);

    Vec3 Eye() const { return eye_; }
    const Mat4& WorldToClip() const { return worldToClip_; }
    Quat Rotation() const;
    /// How far in front of the camera a point is.
    float Depth(Vec3 point) const { return dot(point - eye_, forward_); }
    bool SeesLayerOf(const SceneObject& object) const;
    /// False when the box is surely outside the picture, or lost in the haze.
    bool Sees(const Bounds& bounds) const;

    /// Puts the program in use, with the uniforms of `assets/shaders/view.glsl`.
    void Use(const gl::Program& program) const;

private:
    const Camera& camera_;
    Vec3 eye_;
    Vec3 forward_;
    Mat4 worldToClip_;
    /// Their normals point into the picture.
    std::array<Vec4, 6> planes_;
};

/// A program whose two stages can use `assets/shaders/view.glsl`.
gl::Program WorldProgram(std::string_view name, std::string_view definitions = {});

}  // namespace engine
