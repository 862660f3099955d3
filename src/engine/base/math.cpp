/*
 * Colour, rotation and box helpers on top of glm. FromEuler and ToEuler share one axis order, so
 * changing either means changing both.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Color Rgb(std::uint32_t hex, float alpha) {
    const Vec3 bytes{(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff};
    return {bytes / 255.0f, alpha};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-axes[2].y, -1.0f, 1.0f);
    if (std::abs(sinX) > 0.99999f) {  // Looking straight up or down, y and z turn about the same axis.
        // Only the combined turn is known here, so y takes all of it and z is 0.
        return glm::degrees(Vec3{std::asin(sinX), std::atan2(-axes[0].z, axes[0].x), 0});
    }
    return glm::degrees(
        Vec3{std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)});
}

Quat Inverse(Quat rotation) {
    // The conjugate equals the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat Blend(Quat from, Quat to, float fraction) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - fraction) + to * fraction);
}

Vec3 Normalized(Vec3 vector) {
    const float size = length(vector);
    return size < 0.00001f ? Vec3{0} : vector / size;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center{matrix * Vec4{Center(), 1}};
    const Vec3 half = Extents();
    // Absolute values add up the farthest reach on each axis: a cube of half size 1 turned 45
    // degrees about y reaches 1.41 along x.
    const Vec3 reach = glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y +
                       glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
