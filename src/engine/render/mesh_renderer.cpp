#include "engine/render/mesh_renderer.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How far apart in their bob two things are for each unit between them, so that a row does not move as one.
constexpr double kBobTurnsPerUnit = 0.23;

/// The angle in radians after so many turns, kept small so that hours of play cost it no precision.
float AngleAfter(double turns) {
    return static_cast<float>(2 * std::numbers::pi * (turns - std::floor(turns)));
}

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(Object().WorldMatrix());
}

Mat4 MeshRenderer::DrawnMatrix(double time) const {
    Mat4 matrix = Object().WorldMatrix();
    if (const float degreesPerSecond = length(motion.spin); degreesPerSecond > 0) {
        const float angle = AngleAfter(time * degreesPerSecond / 360);
        matrix *= glm::mat4_cast(glm::angleAxis(angle, motion.spin / degreesPerSecond));
    }
    if (motion.bobHeight != 0) {
        const double turns = time * motion.bobsPerSecond + matrix[3].z * kBobTurnsPerUnit;
        matrix[3].y += motion.bobHeight * std::sin(AngleAfter(turns));
    }
    return matrix;
}

}  // namespace engine
