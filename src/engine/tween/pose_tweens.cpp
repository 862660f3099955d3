/*
 * Connects the general tweens to the pose of a scene object. Positions and scales go through `To`,
 * with a getter and a setter chosen by member pointers. Rotations have motions of their own,
 * because there is more than one way round to the same end. The motions and lambdas refer to the
 * object without owning it, which works because the object is also the target that the tween dies
 * with.
 */
#include "engine/tween/pose_tweens.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine::tween {
namespace {

/// One property of an object's pose.
template <class Value>
struct Property {
    // Member pointers let the same tween code serve both the world and the local form of a
    // property.
    Value (SceneObject::*get)() const;
    void (SceneObject::*set)(Value);
};

constexpr Property<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quat> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

Tween Whole(SceneObject& object, Property<Vec3> property, Vec3 end, float seconds) {
    const auto get = [&object, property] { return (object.*property.get)(); };
    const auto set = [&object, property](Vec3 value) { (object.*property.set)(value); };
    return To<Vec3>(object, get, set, end, seconds);
}

Tween OneAxis(SceneObject& object, Property<Vec3> property, int axis, float end, float seconds) {
    const auto get = [&object, property, axis] { return (object.*property.get)()[axis]; };
    const auto set = [&object, property, axis](float value) {
        // Reads the whole vector afresh at each step and replaces a single axis, so tweens of the
        // other axes can run at the same time without undoing each other.
        Vec3 vector = (object.*property.get)();
        vector[axis] = value;
        (object.*property.set)(vector);
    };
    return To<float>(object, get, set, end, seconds);
}

// Half a turn goes the positive way, so that two of them make a whole one.
float ShortWay(float degrees) {
    // The remainder lies between -180 and 180, so 270 becomes -90. Rounding may put half a turn on
    // either side, hence the margin: -179.95 becomes 180.05, while -179 stays.
    const float turn = std::remainder(degrees, 360.0f);
    return turn < -179.9f ? turn + 360 : turn;
}

// Turns by Euler angles, which can hold a whole turn or several, where a quaternion would show no
// difference between start and end.
class Turn : public Motion {
public:
    Turn(SceneObject& object, Property<Quat> property, Vec3 degrees, RotateMode mode)
        : object_(object), property_(property), degrees_(degrees), mode_(mode) {}

    float Begin(bool relative) override {
        start_ = (object_.*property_.get)();
        // Angles that are relative or about the object's own axes are already a difference. Others
        // become one here: from 350 to 10 is -340, which `Shortest` makes 20 and `FastBeyond360`
        // leaves alone.
        if (!relative && mode_ != RotateMode::AboutOwnAxes) {
            degrees_ -= ToEuler(start_);
            if (mode_ == RotateMode::Shortest)
                degrees_ = {ShortWay(degrees_.x), ShortWay(degrees_.y), ShortWay(degrees_.z)};
        }
        // The length of the three angles taken as a vector, in degrees, is the distance to go.
        return length(degrees_);
    }

    void Apply(float progress) override {
        const Vec3 turned = degrees_ * progress;
        // Multiplying on the right turns about the object's own axes; the other modes add to the
        // Euler angles of the start. Each step is worked out from `start_`, not from the last
        // step, so errors do not pile up.
        const bool ownAxes = mode_ == RotateMode::AboutOwnAxes;
        (object_.*property_.set)(ownAxes ? start_ * FromEuler(turned) : FromEuler(ToEuler(start_) + turned));
    }

private:
    SceneObject& object_;
    Property<Quat> property_;
    Vec3 degrees_;
    RotateMode mode_;
    Quat start_;
};

// Goes straight from one rotation to another about a single axis, without passing through Euler
// angles.
class TurnToRotation : public Motion {
public:
    TurnToRotation(SceneObject& object, Quat end) : object_(object), end_(end) {}

    float Begin(bool relative) override {
        start_ = object_.LocalRotation();
        // On the right, the given rotation counts in the object's own frame at the start.
        if (relative) end_ = start_ * end_;
        // The rotation that leads from start to end, measured as one angle in degrees.
        return glm::degrees(glm::angle(Inverse(start_) * end_));
    }

    void Apply(float progress) override { object_.SetLocalRotation(glm::slerp(start_, end_, progress)); }

private:
    SceneObject& object_;
    Quat start_;
    Quat end_;
};

}  // namespace

Tween Move(SceneObject& object, Vec3 position, float seconds) {
    return Whole(object, kPosition, position, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 position, float seconds) {
    return Whole(object, kLocalPosition, position, seconds);
}

Tween MoveLocalY(SceneObject& object, float y, float seconds) {
    // Axes are numbered from x as 0, so y is 1 and z is 2.
    return OneAxis(object, kLocalPosition, 1, y, seconds);
}

Tween MoveLocalZ(SceneObject& object, float z, float seconds) {
    return OneAxis(object, kLocalPosition, 2, z, seconds);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Play(object, seconds, std::make_unique<Turn>(object, kRotation, degrees, mode));
}

Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return Play(object, seconds, std::make_unique<Turn>(object, kLocalRotation, degrees, mode));
}

Tween RotateLocal(SceneObject& object, Quat rotation, float seconds) {
    return Play(object, seconds, std::make_unique<TurnToRotation>(object, rotation));
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Whole(object, kLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3{scale}, seconds);
}

Tween ScaleZ(SceneObject& object, float z, float seconds) {
    return OneAxis(object, kLocalScale, 2, z, seconds);
}

}  // namespace engine::tween
