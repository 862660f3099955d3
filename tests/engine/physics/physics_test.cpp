/*
 * Runs the physics through small scenes and compares where bodies end up and which contacts they
 * were told of. The fixture lays a ground whose top is at y = 0, and its helpers add boxes that
 * carry a Contacts component, which records the callbacks. Tests change objects between runs of
 * the clock, then read positions, velocities and those records.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using support::IsNear;

// Keeps what its own object was told, so the two sides of one contact can be checked separately.
struct Contacts : Component {
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        // Disables the other collider from inside the callback, while the step is still handing
        // out contacts.
        if (switchesOthersOff) other.SetEnabled(false);
    }
    // Summed over the calls, this gives the seconds spent in contact, not a number of calls.
    void OnTriggerStay(Collider&) override { stayTime += Clock::Get().FrameTime(); }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision& collision) override { normals.push_back(collision.normal); }

    bool switchesOthersOff = false;
    int enters = 0;
    int exits = 0;
    float stayTime = 0;
    std::vector<Vec3> normals;
};

struct PhysicsTest : support::EngineTest {
    static SceneObject& Box(SceneObject& parent, Vec3 position, Vec3 size, int layer = 0) {
        SceneObject& box = parent.AddChild("box", position);
        box.layer = layer;
        box.Add<BoxCollider>(size);
        box.Add<Contacts>();
        return box;
    }
    static SceneObject& Trigger(SceneObject& parent, Vec3 position, Vec3 size, int layer = 0) {
        SceneObject& trigger = Box(parent, position, size, layer);
        trigger.Require<Collider>().SetTrigger(true);
        return trigger;
    }
    static RigidBody& Body(Vec3 position, int layer = 0) {
        // A cube of 0.2 rests with its centre at y = 0.1, the height the tests expect on the
        // ground. Frozen rotation keeps it from tipping, which would change that height.
        auto& body = Box(Scene(), position, Vec3{0.2f}, layer).Add<RigidBody>();
        body.freezeRotation = true;
        return body;
    }
    static Contacts& Of(const SceneObject& object) { return object.Require<Contacts>(); }

    SceneObject& ground = Box(Scene(), {0, -0.5f, 0}, {4, 1, 10});
};

TEST_F(PhysicsTest, ABodyLandsOnceAndIsCarriedOverSeamsByWritingItsPosition) {
    // The fixture's ground ends at z = 5 and this one begins there, so the runner crosses the seam
    // halfway through its 200 * 0.05 = 10 units.
    Box(Scene(), {0, -0.5f, 10}, {4, 1, 10});
    SceneObject& runner = Body({0, 2, 0}).Object();
    RunFor(1);
    ASSERT_EQ(Of(runner).normals.size(), 1u);
    EXPECT_THAT(Of(runner).normals[0], IsNear(kUp));

    for (int frame = 0; frame < 200; ++frame) {
        runner.SetPosition(runner.Position() + kForward * 0.05f);
        Frames(1);
        // Checked in every frame, because a bump at the seam would have settled again by the end.
        ASSERT_NEAR(runner.Position().y, 0.1f, 0.005f);
    }
    EXPECT_THAT(runner.Position(), IsNear({0, 0.1f, 10}, 0.005f));
}

TEST_F(PhysicsTest, WritingAPositionKeepsTheVelocity) {
    RigidBody& body = Body({0, 5, 0});
    body.useGravity = false;
    body.velocity = kForward;
    RunFor(1.01f);
    body.Object().SetPosition({1, 5, 0});
    RunFor(1);
    // One second at speed 1 from the written z of 0 gives 1; had the write stopped the body, z
    // would still be 0.
    EXPECT_THAT(body.Object().Position(), IsNear({1, 5, 1}));
}

TEST_F(PhysicsTest, TriggersReachBothSidesWhenEitherHasABody) {
    // The zone has no body of its own. It spans z from 1.5 to 2.5 and touches the ground at y = 0,
    // while the digit belongs to the runner's body and starts at z = 1, outside the zone.
    SceneObject& zone = Trigger(Scene(), {0, 0.5f, 2}, Vec3{1});
    SceneObject& runner = Body({0, 0.1f, 0}).Object();
    SceneObject& digit = Trigger(runner, {0, 0.3f, 1}, Vec3{0.1f});
    RunFor(0.1f);
    EXPECT_EQ(Of(zone).enters + Of(digit).enters, 0);  // Neither the ground nor the digit's own body counts.

    // The digit is a child at z = 1, so doubling the scale puts it at z = 2, inside the zone,
    // without its own position being written.
    runner.SetLocalScale({1, 1, 2});
    RunFor(1);
    EXPECT_EQ(Of(zone).enters, 1);
    EXPECT_EQ(Of(digit).enters, 1);
    EXPECT_NEAR(Of(zone).stayTime, 1, 0.041f);

    runner.SetPosition({0, 0.1f, -2});
    RunFor(0.1f);
    EXPECT_EQ(Of(zone).exits, 1);
    EXPECT_EQ(Of(digit).exits, 1);
}

TEST_F(PhysicsTest, AColliderSwitchedOffGetsNoMoreContactsInThatStepAndNoExit) {
    SceneObject& runner = Body({0, 0.1f, 0}).Object();
    SceneObject& left = Trigger(runner, {-0.1f, 1, 0}, Vec3{0.1f});
    SceneObject& right = Trigger(runner, {0.1f, 1, 0}, Vec3{0.1f});
    // Both small triggers lie inside the large one. Whichever is told first switches the large one
    // off, so the other must hear nothing. The order is left open, hence the sums below.
    Of(left).switchesOthersOff = Of(right).switchesOthersOff = true;
    Trigger(Scene(), {0, 1.1f, 0}, Vec3{0.5f});
    RunFor(0.2f);
    EXPECT_EQ(Of(left).enters + Of(right).enters, 1);
    EXPECT_EQ(Of(left).exits + Of(right).exits, 0);
}

TEST_F(PhysicsTest, ARayHitsTheNearestTriggerButNotOneItStartsInOrOneOnAHiddenLayer) {
    // Along the ray, the first trigger holds the starting point and the second, from z = 0.075, is
    // on the hidden layer. The last two begin at 0.22 and 0.2, both within the reach of 0.25, and
    // the nearer is added last so that order of creation cannot pick it.
    Physics::Get().SetLayerHitByRays(4, false);
    Trigger(Scene(), {0, 1, 0}, Vec3{0.1f});
    Trigger(Scene(), {0, 1, 0.1f}, Vec3{0.05f}, 4);
    Trigger(Scene(), {0, 1, 0.72f}, Vec3{1});
    SceneObject& nearest = Trigger(Scene(), {0, 1, 0.7f}, {30, 30, 1});

    const std::optional<RayHit> hit = Physics::Get().Raycast({0, 1, 0}, kForward, 0.25f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), &nearest);
    EXPECT_NEAR(hit->distance, 0.2f, 0.005f);
    EXPECT_FALSE(Physics::Get().Raycast({0, 1, 0}, kForward, 0.19f));
}

TEST_F(PhysicsTest, ShardsHoldStillUntilBlastedAndThenComeToRestOnTheGroundAlone) {
    // Isolating comes first, and the ground's layer is then let in again. The box on layer 1 has
    // its top at y = 0.5, so a shard that met it would not reach the ground.
    Physics::Get().IsolateLayer(6);
    Physics::Get().SetLayersMeet(6, 0, true);
    Box(Scene(), {0, 0.25f, 0}, {4, 0.5f, 10}, 1);
    const auto corners = std::make_shared<const std::vector<Vec3>>(std::vector<Vec3>{
        {0.05f, -0.02f, 0}, {-0.03f, -0.02f, 0.04f}, {-0.03f, -0.02f, -0.04f}, {0, 0.06f, 0}});
    SceneObject& shard = Scene().AddChild("shard", {0.5f, 1, 0});
    shard.layer = 6;
    shard.Add<ConvexCollider>(corners);
    auto& body = shard.Add<RigidBody>();
    body.isKinematic = true;
    RunFor(0.5f);
    EXPECT_THAT(shard.Position(), IsNear({0.5f, 1, 0}));

    body.isKinematic = false;
    // The shard is 0.5 from the centre, beyond this radius of 0.4, so nothing may change.
    body.AddExplosionImpulse(2, {0, 1, 0}, 0.4f, 0.5f);
    EXPECT_THAT(body.velocity, IsNear(Vec3{0}));
    // Halfway out to a radius of 1, the impulse of 2 falls to 1. The lift of 0.5 turns the
    // direction from (0.5, 0) to (0.5, 0.5), which gives 0.7071 along x and y, at once and without
    // a step.
    body.AddExplosionImpulse(2, {0, 1, 0}, 1, 0.5f);
    EXPECT_THAT(body.velocity, IsNear({0.7071f, 0.7071f, 0}));
    RunFor(5);
    EXPECT_GT(shard.Position().x, 0.7f);
    // The lowest corners are 0.02 below the shard's origin, so it lies flat at about that height.
    EXPECT_NEAR(shard.Position().y, 0.02f, 0.015f);
    EXPECT_THAT(body.velocity, IsNear(Vec3{0}));
}

TEST_F(PhysicsTest, MotionIsDrawnEvenlyBetweenStepsWithoutChangingTheRun) {
    RigidBody& body = Body({0, 5, 0});
    body.useGravity = false;
    body.velocity = kForward;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.Frame(1.0f / 144);
        const Vec3 simulated = body.Object().Position();
        {
            // While this object lives, Position gives the pose to draw, one fixed step behind the
            // run. At speed 1 that is z = frame / 144 - kFixedStep, held at 0 until a step's worth
            // of time has passed.
            const Physics::SmoothedPoses drawing;
            EXPECT_NEAR(body.Object().Position().z, std::max(frame / 144.0f - Clock::kFixedStep, 0.0f),
                        1e-4f);
        }
        // The block has ended, so the simulated position must be back, equal to the last bit.
        EXPECT_EQ(body.Object().Position(), simulated);
    }
}

}  // namespace
}  // namespace engine
