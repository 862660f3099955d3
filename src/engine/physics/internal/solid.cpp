/*
 * Keeps one Bullet body in step with one scene object. Changes to the shapes only drop the body,
 * and `ReadFromScene` builds it again, so several changes cost one rebuild. In each step a free
 * body's velocities and gravity go in, and its velocities and pose come out. `knownScenePose_`
 * tells the game's moves from those of physics, and the pose before the step lets `Rewind` show
 * the object partway.
 */
#include "engine/physics/internal/solid.h"

#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

// Bullet multiplies the two sides' friction, so a body of 0.5 grips fixed ground at 0.4.
constexpr float kFixedFriction = 0.8f;
/// Slower than this for two seconds, a body sleeps.
constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingSpin = 1;
/// How far rounding can seem to shift a shape within its body, far down the track.
constexpr float kOffsetRounding = 0.001f;

}  // namespace

Solid::Solid(btDiscreteDynamicsWorld& world, const LayerRules& rules, Shape& firstShape)
    : serial(firstShape.serial),
      body(firstShape.body),
      wasMadeForBody(body),
      object(body ? body->Object() : firstShape.collider.Object()),
      world_(world),
      rules_(rules) {}

Solid::~Solid() {
    Unbuild();
}

void Solid::Add(Shape& shape) {
    // The built body points into the parts' geometry, so it goes before they change.
    Unbuild();
    parts_.push_back({&shape, btTransform::getIdentity()});
    shape.solid = this;
}

void Solid::Remove(Shape& shape) {
    Unbuild();
    std::erase_if(parts_, [&](const Part& part) { return part.shape == &shape; });
    shape.solid = nullptr;
}

void Solid::NoteMoved(const Shape& shape, bool resized) {
    mayHaveMoved_ = true;
    if (resized) return Unbuild();
    for (const Part& part : parts_) {
        if (part.shape != &shape) continue;
        // Where the shape would be had the whole object moved as one. If it is elsewhere, it has
        // shifted within the body, and the offsets must be worked out again.
        const btTransform expected = ScenePose() * part.offset;
        const bool shifted = expected.getOrigin().distance(shape.pose.getOrigin()) > kOffsetRounding;
        if (shifted || Differ(btTransform(expected.getBasis()), btTransform(shape.pose.getBasis())))
            Unbuild();
    }
}

btTransform Solid::ScenePose() const {
    return body ? ToBullet(object->Position(), object->Rotation()) : parts_.front().shape->pose;
}

bool Solid::ReadFromScene() {
    const bool isFree = body && !body->isKinematic;
    // A body built without mass is static, so equality here means that `isKinematic` was switched
    // since: free but built static, or the reverse.
    if (simulated_ && simulated_->isStaticObject() == isFree) Unbuild();
    bool moved = !simulated_;
    if (!simulated_) Build();
    // The exchange comes first so that the flag is cleared either way. `WriteToScene` moves the
    // object too, but updates the known pose, so physics does not take its own move for the
    // game's.
    if (std::exchange(mayHaveMoved_, false) && Differ(ScenePose(), knownScenePose_)) {
        knownScenePose_ = ScenePose();
        simulated_->setCenterOfMassTransform(knownScenePose_);
        world_.updateSingleAabb(&*simulated_);
        Wake();
        moved = true;
    }
    if (isFree) ReadVelocities();
    return moved;
}

void Solid::ReadVelocities() {
    // Only a real change is passed on, since waking the body at each step would keep it from ever
    // sleeping.
    if (ToBullet(body->velocity) != simulated_->getLinearVelocity() ||
        ToBullet(body->angularVelocity) != simulated_->getAngularVelocity()) {
        simulated_->setLinearVelocity(ToBullet(body->velocity));
        simulated_->setAngularVelocity(ToBullet(body->angularVelocity));
        Wake();
    }
    simulated_->setGravity(body->useGravity ? world_.getGravity() : btVector3(0, 0, 0));
    velocityBeforeStep_ = body->velocity;
    poseBeforeStep_ = simulated_->getWorldTransform();
}

void Solid::WriteToScene() {
    if (simulated_->isStaticObject()) return;
    body->velocity = FromBullet(simulated_->getLinearVelocity());
    body->angularVelocity = FromBullet(simulated_->getAngularVelocity());
    const btTransform& pose = simulated_->getWorldTransform();
    isMoving_ = Differ(pose, poseBeforeStep_);
    if (!isMoving_) return;
    object->SetPosition(FromBullet(pose.getOrigin()));
    if (!body->freezeRotation) object->SetRotation(FromBullet(pose.getRotation()));
    // Read back from the object, since frozen rotation or rounding under a parent can make it
    // differ from the simulated pose.
    knownScenePose_ = ScenePose();
}

void Solid::Rewind(float share) {
    // Local values, so that a parent's own rewind and return do not disturb them.
    positionBeforeRewind_ = object->LocalPosition();
    rotationBeforeRewind_ = object->LocalRotation();
    // As a difference, so that whatever the game has added since the step stays.
    const btTransform& pose = simulated_->getWorldTransform();
    // A body that went from 8 to 10 has a way back of -2, and a share of 0.25 shows it at 9.5.
    const Vec3 wayBack = FromBullet(poseBeforeStep_.getOrigin() - pose.getOrigin());
    const Quat turnBack = FromBullet(poseBeforeStep_.getRotation() * pose.getRotation().inverse());
    object->SetPosition(object->Position() + wayBack * share);
    object->SetRotation(Blend(kNoRotation, turnBack, share) * object->Rotation());
}

void Solid::UndoRewind() {
    object->SetLocalPosition(positionBeforeRewind_);
    object->SetLocalRotation(rotationBeforeRewind_);
}

void Solid::Build() {
    btCollisionShape& geometry = AssembleGeometry();
    const float mass = body && !body->isKinematic ? body->mass : 0;
    btVector3 inertia(0, 0, 0);
    // Inertia left at zero means that contacts cannot turn the body.
    if (mass > 0 && !body->freezeRotation) geometry.calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &geometry, inertia);
    info.m_startWorldTransform = knownScenePose_ = ScenePose();
    info.m_friction = body ? body->friction : kFixedFriction;
    info.m_restitution = body ? body->bounciness : 1;  // The two sides' values are multiplied.
    info.m_linearDamping = body ? body->drag : 0;
    info.m_angularDamping = body ? body->angularDrag : 0;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    simulated_.emplace(info);
    simulated_->setUserPointer(this);

    // A Bullet body has one filter, so the first shape's layer speaks for all.
    const int layer = parts_.front().shape->layer;
    world_.addRigidBody(&*simulated_, static_cast<int>(LayerRules::Bit(layer)),
                        static_cast<int>(rules_.meets[layer]));
}

btCollisionShape& Solid::AssembleGeometry() {
    const btTransform pose = ScenePose();
    for (Part& part : parts_) part.offset = pose.inverseTimes(part.shape->pose);
    if (parts_.size() == 1 && !Differ(parts_.front().offset, btTransform::getIdentity())) {
        return parts_.front().shape->Geometry();
    }
    compound_.emplace(false);
    for (const Part& part : parts_) compound_->addChildShape(part.offset, &part.shape->Geometry());
    return *compound_;
}

void Solid::Unbuild() {
    // The world lets go first, then the body is destroyed, then the compound it points to.
    if (simulated_) world_.removeRigidBody(&*simulated_);
    simulated_.reset();
    compound_.reset();
    isMoving_ = false;
}

}  // namespace engine::physics
