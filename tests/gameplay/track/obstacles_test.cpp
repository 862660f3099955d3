/*
 * Drives each kind of obstacle through Interact, with no runner or contact, and compares the
 * events it raises with its label, renderer and collider. Flags and the glass wall settle at once
 * against CurrentNumber, while the minus box and the cutter take their value bit by bit over the
 * following frames. Make builds and starts an obstacle, and TakeHeard empties the record, so each
 * check sees what was raised since the one before. The later tests stop a cut halfway with a fail
 * and restore the box with a revive.
 */
#include <algorithm>

#include "gameplay/breakables/mesh_breaker.h"
#include "gameplay/track/cutter_box.h"
#include "gameplay/track/flags.h"
#include "gameplay/track/glass_wall_obstacle.h"
#include "gameplay/track/minus_box.h"
#include "gameplay/track/track_test.h"
#include "support/near.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using support::IsNear;

class ObstaclesTest : public TrackTest {
protected:
    /// A started obstacle at z = 5, with every part that any of them needs.
    template <class T>
    T& Make(decltype(T::value) value) {
        SceneObject& made = Spawn([&](SceneObject& object) {
            object.SetLocalPosition({0, 0, 5});
            object.Add<engine::MeshRenderer>();
            object.Add<engine::BoxCollider>();
            object.Add<engine::HapticSource>().clip = {{1, 0.5f, 0.1f}};
            object.AddChild("Shard").Add<engine::RigidBody>().isKinematic = true;
            object.Add<MeshBreaker>();
            auto& sound = object.Add<engine::AudioSource>();
            auto& obstacle = object.Add<T>();
            // The value is set before the frame that starts the obstacle, so the label is already
            // written when Make returns.
            obstacle.value = value;
            obstacle.vfxChunks = object.Add<engine::ParticleSystem>();
            if constexpr (std::derived_from<T, CountingBox>) obstacle.cutAudioSource = sound;
            if constexpr (std::same_as<T, Cube_Cutter_Test>) {
                obstacle._text = object.Add<engine::Label3D>();
            } else {
                obstacle.textMeshPro = object.Add<engine::Label3D>();
            }
        });
        Frames(1);
        return made.Require<T>();
    }

    static std::string Label(const Obstacle& obstacle) {
        return obstacle.Object().Require<engine::Label3D>().text;
    }
    static bool IsShown(const Obstacle& obstacle) {
        return obstacle.Object().Require<engine::MeshRenderer>().IsLive();
    }
    static bool IsSolid(const Obstacle& obstacle) {
        return obstacle.Object().Require<engine::Collider>().IsLive();
    }
};

TEST_F(ObstaclesTest, AFlagBreaksUnlessItTakesAllThatTheRunnerHas) {
    auto& plus = Make<PlusFlagObstacle>(7);
    auto& minus = Make<MinusFlagObstacle>(5);
    EXPECT_EQ(Label(plus) + Label(minus), "+7-5");

    // With 5 in hand the minus flag would leave nothing, so it stays whole; with 6 it leaves 1 and
    // breaks.
    NumberBehaviour::CurrentNumber = 5;
    plus.Interact();
    minus.Interact();
    EXPECT_FALSE(IsShown(plus) || IsSolid(plus));
    EXPECT_TRUE(IsShown(minus) && IsSolid(minus));

    NumberBehaviour::CurrentNumber = 6;
    minus.Interact();
    EXPECT_FALSE(IsShown(minus) || IsSolid(minus));
    // The minus flag raises its event both times, whether or not it breaks.
    EXPECT_EQ(TakeHeard(), (Heard{"+7", "-5", "-5"}));
}

TEST_F(ObstaclesTest, AGlassWallBreaksForItsOwnValueButNotForLess) {
    // The failing case comes first because the vibrations are not cleared between rounds: 0 after
    // the first, 1 after the second.
    for (const bool breaks : {false, true}) {
        auto& wall = Make<GlassWallObstacle>(100);
        wall.increasePlayerSpeed = 3;
        NumberBehaviour::CurrentNumber = breaks ? 100 : 99;
        wall.Interact();
        EXPECT_EQ(TakeHeard(), Heard{breaks ? "speed 3" : "wall"});
        // The wall stops being solid in both cases, even when it stays in view.
        EXPECT_FALSE(IsSolid(wall));
        EXPECT_EQ(IsShown(wall), !breaks);
        EXPECT_EQ(Label(wall), breaks ? "" : "100");
        EXPECT_EQ(wall.Object().GetInChildren<engine::RigidBody>()->isKinematic, !breaks);
        EXPECT_EQ(device.vibrations.size(), breaks ? 1u : 0u);
    }
}

TEST_F(ObstaclesTest, AMinusBoxSlowsTheRunnerWhileItCountsDown) {
    auto& box = Make<MinusNumberObstacle>(3);
    box.canReducePlayerSpeedOnInteract = true;
    box.reducedSpeed = 0.5f;
    box.Interact();
    // The first unit is taken inside Interact itself, before a frame has run.
    EXPECT_EQ(TakeHeard(), (Heard{"speed 0.5", "-1"}));
    EXPECT_FALSE(IsSolid(box));

    RunFor(0.5f);
    // Half a second in, two of the three units are gone, so the label shows the one left.
    EXPECT_EQ(Label(box), "-1");
    EXPECT_NEAR(box.Object().LocalScale().z, 0.5f, 0.02f);
    // The box shrinks and moves on together: at half length it has gone 0.5 / 2.25, about 0.22,
    // beyond its start at z = 5.
    EXPECT_NEAR(box.Object().LocalPosition().z, 5 + 0.5f / 2.25f, 0.02f);

    RunFor(0.6f);
    EXPECT_EQ(TakeHeard(), (Heard{"-1", "-1", "speed -1", "cut"}));
    EXPECT_EQ(Label(box), "");
    EXPECT_FALSE(IsShown(box));
}

TEST_F(ObstaclesTest, AMinusBoxNeverTakesMoreThanItShows) {
    auto& box = Make<MinusNumberObstacle>(5);
    box.valueToDecrease = 2;
    box.Interact();
    RunFor(1.1f);
    // Steps of 2 out of 5 leave 1, so the last step is cut down to it.
    EXPECT_EQ(TakeHeard(), (Heard{"-2", "-2", "-1", "cut"}));
    EXPECT_EQ(Label(box), "");
}

TEST_F(ObstaclesTest, AMinusBoxTakesItsWholeValueBeforeItHidesAtAnyFrameRate) {
    for (const float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
        auto& box = Make<MinusNumberObstacle>(20);
        box.Interact();
        // The loop stops as soon as the box hides, so units still owed at that moment would be
        // missing from the count; two seconds is the upper limit.
        for (int frame = 0; frame < 2 * framesPerSecond && IsShown(box); ++frame)
            engine.Frame(1 / framesPerSecond);
        const Heard heard = TakeHeard();
        EXPECT_EQ(std::ranges::count(heard, "-1"), 20) << framesPerSecond;
        EXPECT_EQ(heard.back(), "cut") << framesPerSecond;
        RunFor(0.5f);
        // Nothing may trickle in after the box has hidden.
        EXPECT_EQ(TakeHeard(), Heard{}) << framesPerSecond;
    }
}

TEST_F(ObstaclesTest, ACutterTakesTheWholePartOfItsValueEvenInLongFrames) {
    auto& cutter = Make<Cube_Cutter_Test>(7.5f);
    cutter.duration = 0.1f;
    EXPECT_EQ(Label(cutter), "-7.5");
    cutter.Interact();
    // Each frame of 0.04 s is longer than the 0.1 / 7 s that one unit has, so a frame must take
    // several: 3, 3, then the last 1.
    for (int frame = 0; frame < 3; ++frame) engine.Frame(0.04f);
    EXPECT_EQ(TakeHeard(), (Heard{"-3", "-3", "-1", "cut"}));
    EXPECT_THAT(cutter.Object().Position(), IsNear({0, 0, 5.5f}));
    EXPECT_FALSE(IsShown(cutter));

    Raise<PlayerReviveEvent>();
    cutter.ChangeTextAndName();
    // The name carries the whole part, 7, though the label showed 7.5.
    EXPECT_EQ(cutter.Object().name, "Box_7");
}

TEST_F(ObstaclesTest, AFailStopsACutAndAReviveRestoresTheBox) {
    // Both boxes exist before the loop begins, so the events of the first round reach the second
    // box as well and must not upset it.
    for (Obstacle* box : std::vector<Obstacle*>{&Make<MinusNumberObstacle>(4), &Make<Cube_Cutter_Test>(4)}) {
        // Two cuts of 1 bring this to 0, and the listener then raises the fail from within the
        // second minus event.
        runnerCanPay = 2;
        box->Interact();
        RunFor(3);
        EXPECT_EQ(TakeHeard(), (Heard{"-1", "-1", "fail"}));
        EXPECT_TRUE(IsShown(*box));
        // A stop that comes after the fail must not hinder the restore.
        box->StopInteract();

        Raise<PlayerReviveEvent>();
        EXPECT_TRUE(IsSolid(*box));
        EXPECT_EQ(Label(*box), "-4");
        EXPECT_THAT(box->Object().LocalScale(), IsNear(Vec3{1}));
        EXPECT_THAT(box->Object().Position(), IsNear({0, 0, 5}));

        // The second cut has to take all 4 units again, which shows that the revive reset the
        // count and not just the look.
        runnerCanPay = 100;
        box->Interact();
        RunFor(3);
        EXPECT_EQ(TakeHeard(), (Heard{"-1", "-1", "-1", "-1", "cut"}));
    }
}

TEST_F(ObstaclesTest, AFallInTheMiddleOfACutSilencesIt) {
    // SDL's dummy driver lets the device open on a machine without sound, and has to be chosen
    // before OpenDevice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio::Get().OpenDevice();
    auto& cutter = Make<Cube_Cutter_Test>(4);
    cutter.cutAudioSource->clip = engine::AudioClip("cut");
    // A looping clip cannot run out by itself, so silence at the end comes from the fail.
    cutter.cutAudioSource->loop = true;
    cutter.Interact();
    ASSERT_TRUE(cutter.cutAudioSource->IsPlaying());
    Raise<LevelFailedEvent>();
    EXPECT_FALSE(cutter.cutAudioSource->IsPlaying());
}

}  // namespace
