#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, from 0 to 1.
using Color = glm::vec4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;
using glm::mix;
using glm::radians;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

/// The colour written 0xRRGGBB.
Color Rgb(std::uint32_t hex, float alpha = 1);

/// The rotation about z, then x, then y. A positive x angle tips the top toward +z.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` turns into this rotation, each from -180 to 180.
Vec3 ToEuler(Quat rotation);
Quat Inverse(Quat rotation);
/// The normalised linear blend of two rotations, the short way round.
Quat Blend(Quat from, Quat to, float fraction);

/// The unit vector, or zero for a vector shorter than 0.00001.
Vec3 Normalized(Vec3 vector);
float Clamp01(float value);

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
