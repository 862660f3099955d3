/*
 * Moves bodies in and out of trigger boxes and checks what the contact sets off. Make puts a
 * trigger at the origin, Visitor and Runner wait at kAway, and Pass carries one of them in for a
 * number of physics steps, then out again. Pass steps the physics directly, which makes the steps
 * of contact exact, whereas the frame rate test lets the engine decide how many steps each frame
 * gets. Tests run a frame before the first pass so that the components have started.
 */
#include <cmath>

#include "core/runtime_data.h"
#include "engine/scene/clock.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/player/player_number.h"
#include "gameplay/player/run_failure.h"
#include "gameplay/track/disc_button.h"
#include "gameplay/track/fall_triggers.h"
#include "gameplay/track/jump_point.h"
#include "gameplay/track/minus_number_saw.h"
#include "gameplay/track/red_block.h"
#include "gameplay/track/track_test.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class TriggersTest : public TrackTest {
protected:
    static inline const Vec3 kAway{0, 0, -10};

    /// A trigger box at the origin.
    template <class T>
    static T& Make() {
        SceneObject& object = Scene().AddChild("Trigger");
        object.Add<engine::BoxCollider>().SetTrigger(true);
        return object.Add<T>();
    }

    static SceneObject& Visitor() {
        SceneObject& object = Scene().AddChild("Visitor", kAway);
        object.Add<engine::BoxCollider>();
        // Without gravity the body stays where Pass puts it, however many steps it is held.
        object.Add<engine::RigidBody>().useGravity = false;
        return object;
    }

    static SceneObject& Runner() {
        SceneObject& object = Visitor();
        object.tag = tags::kPlayer;
        object.Add<RunFailure>();
        object.Add<PlayerMovement>();
        return object;
    }

    /// Holds it in the trigger for that many physics steps, and answers what was raised.
    Heard Pass(SceneObject& visitor, int steps = 1) {
        visitor.SetPosition(Vec3{0});
        for (int step = 0; step < steps; ++step) engine::Physics::Get().Step();
        visitor.SetPosition(kAway);
        // This extra step lets the physics notice that the visitor has left, which is what raises
        // "speed -1" at the saw.
        engine::Physics::Get().Step();
        return TakeHeard();
    }
};

TEST_F(TriggersTest, ASawCutsTheRunnerUntilTheFirstFail) {
    Make<MinusNumberSaw>()._cutterReduceRateTime = 2.5f * kFrame;
    SceneObject& runner = Runner();
    Frames(1);
    EXPECT_EQ(Pass(Visitor(), 10), Heard{});
    // A cut needs three stays after the entry step. Three steps hold two stays, so the runner is
    // slowed but loses nothing.
    EXPECT_EQ(Pass(runner, 3), (Heard{"speed 0.75", "speed -1"}));
    EXPECT_EQ(Pass(runner, 3), (Heard{"speed 0.75", "speed -1"})) << "time is not carried over";
    // Seven steps are one entry and six stays, hence two cuts.
    EXPECT_EQ(Pass(runner, 7), (Heard{"speed 0.75", "-1", "-1", "speed -1"}));

    Raise<OnSettingsPanelShowEvent>();
    // Nine stays would give three cuts, but while the settings panel is up only the change of
    // speed goes through.
    EXPECT_EQ(Pass(runner, 10), (Heard{"speed 0.75", "speed -1"})) << "paused";
    Raise<OnSettingsPanelHideEvent>();

    bool& hasBooster = KestrumStudio::Plugin::RuntimeData::Instance().makeInvincible;
    hasBooster = true;
    EXPECT_EQ(Pass(runner, 10), Heard{});
    // The flag must be off again, or it would explain the silence checked at the end.
    hasBooster = false;

    Raise<LevelFailedEvent>();
    Raise<PlayerReviveEvent>();
    // The "fail" is the one raised two lines up. The saw adds nothing, so a revive does not set it
    // going again.
    EXPECT_EQ(Pass(runner, 10), Heard{"fail"});
}

TEST_F(TriggersTest, ASawCutsAtEveryThirdPhysicsStepOfContactAtAnyFrameRate) {
    using engine::Clock;
    Make<MinusNumberSaw>();
    SceneObject& runner = Runner();
    Frames(1);
    for (const float framesPerSecond : {8.0f, 24.0f, 60.0f, 144.0f}) {
        runner.SetPosition(Vec3{0});
        const Clock& clock = Clock::Get();
        // Taking off the part of a step that is still pending gives the time of the last step
        // done. At 1.05 s, with half of a 0.02 s step pending, that is 1.04 s.
        const double start = clock.Now() - clock.FixedStepFraction() * Clock::kFixedStep;
        for (int frame = 0; frame < 20; ++frame) engine.Frame(1 / framesPerSecond);
        const double stepped = clock.Now() - clock.FixedStepFraction() * Clock::kFixedStep - start;
        // Rounded, since the difference of two doubles may fall just short of a whole number of
        // steps.
        const auto steps = static_cast<std::size_t>(std::lround(stepped / Clock::kFixedStep));
        runner.SetPosition(kAway);
        engine::Physics::Get().Step();

        // The first step of contact is its entry, and each stay after it counts 0.02 s.
        Heard cuts((steps - 1) / 3, "-1");
        // For example, 125 steps are one entry and 124 stays, which make 41 cuts between the two
        // changes of speed.
        cuts.insert(cuts.begin(), "speed 0.75");
        cuts.emplace_back("speed -1");
        EXPECT_EQ(TakeHeard(), cuts) << framesPerSecond << " frames a second, " << steps << " steps";
    }
}

TEST_F(TriggersTest, AFallStopsTheRunnerAndFailsARunThatHasNotFailedYet) {
    Data().GetPlayerData().levelsPlayed = 7;
    Make<DropdownTrigger>().Object().Add<LevelFailTrigger>();
    SceneObject& runner = Runner();
    Frames(1);
    EXPECT_EQ(Pass(Visitor()), Heard{});
    EXPECT_EQ(Pass(runner), (Heard{"speed 0", "fail"}));
    // Without a revive in between, the fall still stops the runner but does not fail the run
    // again.
    EXPECT_EQ(Pass(runner), Heard{"speed 0"});

    Raise<PlayerReviveEvent>();
    EXPECT_EQ(Pass(runner), (Heard{"speed 0", "fail"}));
    EXPECT_THAT(device.vibrations, testing::ElementsAre(Vec3{1, 0, 1}, Vec3{1, 0, 1}));
    // Seven levels played make this the eighth, and each of the two falls that failed the run is
    // reported once.
    EXPECT_THAT(AnalyticsEvents(), testing::Contains(testing::HasSubstr("Level_8_Reason_Dropped")).Times(2));

    // A number that breaks in mid-air has failed the run before it lands in the trigger.
    Raise<PlayerReviveEvent>();
    EXPECT_TRUE(runner.Require<RunFailure>().Fail("_Reason_Collided_With_Obstacle"));
    EXPECT_EQ(Pass(runner), (Heard{"fail", "speed 0"}));
}

TEST_F(TriggersTest, OnlyADigitPressesADiscButton) {
    auto& button = Make<DiscButton>();
    SceneObject& disc = Scene().AddChild("Disc", {5, 0, 0});
    button._discAnimation = disc.Add<engine::TweenAnimation>();
    button._discAnimation->makeTween = [](SceneObject& object) {
        return engine::tween::MoveLocalY(object, -1, 0.1f);
    };
    button._discCollider = disc.Add<engine::BoxCollider>();
    button._audioSource = disc.Add<engine::AudioSource>();
    button._canvas = Scene().AddChild("Hint");
    Frames(1);

    // The runner's body has the player tag but no PlayerNumber, so the hint stays up.
    Pass(Runner());
    EXPECT_TRUE(button._canvas->IsActive());

    SceneObject& digit = Visitor();
    // The digit has no tag, so it is this component that lets it press the button.
    digit.Add<PlayerNumber>();
    Pass(digit);
    // The tween takes 0.1 s and Pass runs no frames, so the disc needs this time to reach y = -1.
    RunFor(0.2f);
    EXPECT_EQ(disc.Position().y, -1);
    EXPECT_FALSE(button._canvas->IsActive() || button._discCollider->IsLive());
}

TEST_F(TriggersTest, AJumpPadRestsForThreeSeconds) {
    auto& pad = Make<JumpPoint>();
    Frames(1);
    pad.Hide();
    // The two looks, at 2.9 s and 3.1 s, enclose the moment when the pad comes back.
    RunFor(2.9f);
    EXPECT_FALSE(pad.Object().Require<engine::Collider>().IsLive());
    RunFor(0.2f);
    EXPECT_TRUE(pad.Object().Require<engine::Collider>().IsLive());
}

TEST_F(TriggersTest, AReviveMendsABrokenRedBlock) {
    SceneObject& shards = Scene().AddChild("Shards");
    auto& shard = shards.AddChild("Shard").Add<engine::RigidBody>();
    shard.isKinematic = true;
    shards.Add<MeshBreaker>();
    auto& broken = shards.Add<BreakableNumber>();
    auto& block = Make<RedBlock>();
    block._breakableNumber = broken;
    // The block to hide is the object that holds RedBlock itself, so the revive has to reach a
    // component whose own object is inactive.
    block.block = block.Object();
    // This source sits on the scene, outside the object that BreakMesh switches off.
    block._audioSource = Scene().Add<engine::AudioSource>();
    Frames(1);

    // The second round starts by checking what the first revive restored, then shows that the
    // block can break again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(block.block->IsActive() && !shards.IsActive() && shard.isKinematic);
        block.BreakMesh();
        EXPECT_TRUE(!block.block->IsActive() && shards.IsActive() && !shard.isKinematic);
        Raise<PlayerReviveEvent>();
    }
}

}  // namespace
