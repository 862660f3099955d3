/*
 * Checks that the two poolers lend the same objects out again in a fixed rotation, and that a
 * broken model can be put back together. BuildTwoShards supplies the model both for a pool and for
 * a direct break, while the effects test fills its pool with bare particle systems.
 */
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/pools/particle_pooler.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using namespace engine;
using support::IsNear;

using Pools = support::EngineTest;

// The shards are kinematic, so they hold their places at x = -0.2 and 0.2 until a break releases
// them.
void BuildTwoShards(SceneObject& model) {
    model.Add<MeshBreaker>().upwardsModifier = 0.2f;
    model.Add<BreakableNumber>();
    for (const float x : {-0.2f, 0.2f}) {
        SceneObject& shard = model.AddChild("shard", {x, 0, 0});
        shard.Add<BoxCollider>(Vec3{0.1f});
        shard.Add<RigidBody>().isKinematic = true;
    }
}

TEST_F(Pools, ShardsAreHandedOutInTurnAndMovedWhereTheyAreWanted) {
    Spawn([](SceneObject& object) {
        object.Add<BreakableObjectPooler>().pools = {{"Red", BuildTwoShards, 2}};
    });
    const auto take = [](const char* tag, float z) {
        return BreakableObjectPooler::Instance().SpawnFromPool(tag, {0, 0, z}, kNoRotation, nullptr);
    };
    Number* first = take("Red", 1);
    EXPECT_NE(take("Red", 2), first);
    // The pool holds two, so the third take returns the first object again, which must now stand
    // at z = 3 and not at 1.
    EXPECT_EQ(take("Red", 3), first);
    EXPECT_THAT(first->Object().Position(), IsNear({0, 0, 3}));
    EXPECT_EQ(take("Blue", 0), nullptr);
    EXPECT_THAT(log.problems, testing::ElementsAre("Pool with tag Blue doesn't exist."));
}

TEST_F(Pools, EffectsAreThereFromTheStartAndComeRound) {
    auto& pooler = Scene().AddChild("effects").Add<ParticlePooler>();
    pooler.pools = {{"chips", 2, [](SceneObject& object) { object.Add<ParticleSystem>(); }}};
    const auto take = [&](const char* tag) {
        ParticlePool* entry = nullptr;
        return pooler.GetParticlePool(tag, entry) ? entry->particle.Get() : nullptr;
    };
    // Before the first frame the pool has nothing to lend, even under a known tag.
    EXPECT_EQ(take("chips"), nullptr);
    Frames(1);
    const ParticleSystem* first = take("chips");
    EXPECT_NE(take("chips"), first);
    EXPECT_EQ(take("chips"), first);
    EXPECT_EQ(take("smoke"), nullptr);
}

TEST_F(Pools, ABrokenModelFliesUpAndApartAndAResetBringsItBack) {
    SceneObject& model = Spawn(BuildTwoShards);
    Frames(1);
    model.Require<BreakableNumber>().BreakMesh();
    RunFor(0.2f);
    EXPECT_LT(model.Child(0).Position().x, -0.5f);
    EXPECT_GT(model.Child(1).Position().x, 0.5f);
    EXPECT_GT(model.Child(1).Position().y, 0.1f);

    model.Require<MeshBreaker>().Reset();
    // A full second of physics would carry off a shard that Reset had left moving or under
    // gravity.
    RunFor(1);
    EXPECT_THAT(model.Child(1).LocalPosition(), IsNear({0.2f, 0, 0}));
    EXPECT_THAT(model.Child(1).Forward(), IsNear(kForward));
}

}  // namespace
