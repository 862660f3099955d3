/*
 * Runs particle systems and the camera shake on the test clock and compares them with motion
 * worked out by hand. PositionsIn copies out the living particles, so their number also tells how
 * many have died.
 */
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using EffectsTest = support::EngineTest;

std::vector<Vec3> PositionsIn(const ParticleSystem& system) {
    std::vector<Vec3> positions;
    system.ForEachParticle([&](const auto& particle) { positions.push_back(particle.position); });
    return positions;
}

TEST_F(EffectsTest, ABurstFliesFallsAndDiesWhereverItsObjectGoes) {
    for (const bool localSpace : {false, true}) {
        SceneObject& object = Spawn([&](SceneObject& made) {
            auto& system = made.Add<ParticleSystem>();
            system.playOnEnable = true;
            system.burst = 5;
            system.lifetime = {1.2f};
            system.direction = kForward;
            system.spread = 0;
            system.speed = {2};
            system.gravity = 4;
            system.localSpace = localSpace;
        });
        const auto& system = object.Require<ParticleSystem>();
        object.SetPosition({7, 0, 0});
        RunFor(1);

        ASSERT_EQ(PositionsIn(system).size(), 5u);
        // After 1 second, a speed of 2 gives z = 2 and a gravity of 4 gives y = -4 / 2 = -2. The
        // object moved to x = 7 after the burst was set up, and particles follow it in local space
        // alone.
        EXPECT_LT(distance(PositionsIn(system)[4], Vec3{localSpace ? 7 : 0, -2, 2}), 0.1f);
        // At 1.3 seconds the lifetime of 1.2 is over.
        RunFor(0.3f);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(EffectsTest, AStreamKeepsItsRateUntilStoppedAndLeavesTheGamesDiceAlone) {
    // A copy of the shared dice. If the stream drew from the shared one, the two would no longer
    // give the same number at the end.
    Dice untouched = Random::Get();
    auto& system = Spawn([](SceneObject& made) {
                       auto& stream = made.Add<ParticleSystem>();
                       stream.rate = 25;
                       stream.lifetime = {2};
                   }).Require<ParticleSystem>();
    RunFor(1);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    RunFor(5);
    // At 25 a second and 2 seconds of life, about 50 are alive.
    EXPECT_NEAR(PositionsIn(system).size(), 50, 1);
    system.Stop();
    RunFor(1);
    // Stopping ends the supply but spares the living: those born in the last second before it
    // remain.
    EXPECT_NEAR(PositionsIn(system).size(), 25, 1);
    EXPECT_EQ(Random::Get().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(EffectsTest, AShakeComesBackToRest) {
    auto& shake = Scene().AddChild("Camera").Add<CameraShake>();
    shake.Play();
    Frames(2);
    EXPECT_GT(length(shake.Object().LocalPosition()), 0);
    // Two frames have already run, so this goes past the end of the shake, where the offset must
    // be exactly 0.
    RunFor(shake.seconds);
    EXPECT_EQ(shake.Object().LocalPosition(), Vec3{0});
}

}  // namespace
}  // namespace engine
