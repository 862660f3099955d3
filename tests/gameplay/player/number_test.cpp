/*
 * Checks the number the runner carries: how its digits are laid out, what it gains or loses by
 * touch and by event, how it breaks and how a revive restores it. Tests place objects relative to
 * the runner, let a few frames pass for contact, and read the shown digits, the stored value, the
 * shards and the announced totals. The shown digits and the stored value are checked apart because
 * a broken number shows nothing yet keeps its value.
 */
#include "gameplay/player/run_failure.h"
#include "gameplay/player/runner_test.h"
#include "gameplay/track/markers.h"
#include "gameplay/track/minus_number_saw.h"
#include "gameplay/track/red_block.h"

namespace {

using engine::Vec3;
using support::IsNear;
using testing::Contains;
using testing::ElementsAre;

using RunnerNumber = RunnerTest;

const Vec3 kTouching{0};
// The level number and the cause follow this prefix in the logged event.
const std::string kReason = "Level_Fail_Reason Level_Fail_Reason_Key=Level_";

TEST_F(RunnerNumber, StartsAtTwoAndAnUpgradeLeavesTheStartingNumber) {
    // A saved level of 0 still gives the lowest starting number, 2.
    Begin(0);
    EXPECT_EQ(Shown(), "2");
    Raise<IncreaseNumberLevelEvent>(8);
    EXPECT_EQ(Shown(), "8");
    EXPECT_EQ(NumberBehaviour::PlayerStartingNumber, 2);
}

TEST_F(RunnerNumber, ShowsACentredRowThatGrowsUpToACap) {
    Begin(7);
    // Digits stand 0.175 apart around x = 0, so four digits start at -1.5 * 0.175 = -0.2625. From
    // 2 on, the scales match 1 + 0.002 * value, giving 1.222 for 111, until the cap of 1.5.
    const struct {
        int value;
        float firstX, scale;
    } rows[] = {
        {1, 0, 1}, {2, 0, 1.004f}, {10, -0.0875f, 1.02f}, {111, -0.175f, 1.222f}, {9090, -0.2625f, 1.5f}};
    for (const auto& row : rows) {
        number->SetNumber(row.value);
        EXPECT_EQ(Shown(), std::to_string(row.value));
        EXPECT_THAT(number->Digits()[0]->Object().LocalPosition(), IsNear({row.firstX, 0, 0}));
        EXPECT_THAT(number->Object().LocalScale(), IsNear(Vec3{row.scale}));
    }

    // The pools are keyed by the digits 0 to 9, so the minus sign finds no model and only 45 is
    // shown.
    number->SetNumber(-45);
    EXPECT_EQ(Shown(), "45");
    EXPECT_THAT(log.problems,
                ElementsAre("Pool with tag - doesn't exist.", "Failed to spawn digit model for digit: -"));
}

TEST_F(RunnerNumber, EveryDigitWearsTheEquippedSkin) {
    Begin(7);
    const auto worn = [&] { return number->Digits()[0]->Object().Require<engine::MeshRenderer>().material; };
    EXPECT_EQ(worn(), plainSkin.Material);
    SkinEquippedEvent equipped;
    equipped.SkinIdSO = &flagId;
    Raise(equipped);
    number->SetNumber(3);
    EXPECT_EQ(worn(), flagSkin.Material);
}

TEST_F(RunnerNumber, AbsorbsOnceWhatItsDigitsTouch) {
    Begin(10);
    // Starting from 10 each time, a bigger number of equal value is absorbed rather than breaking
    // the runner. Doubling turns 7 into 14 for a total of 24, but leaves a bonus number at 7.
    const struct {
        int value;
        bool EnemyNumber::*flag;
        bool doubling;
        int total;
    } touches[] = {{15, nullptr, false, 25},
                   {10, &EnemyNumber::isBiggerNumber, false, 20},
                   {7, nullptr, true, 24},
                   {7, &EnemyNumber::isBonusNumber, true, 17}};
    for (const auto& touch : touches) {
        number->SetNumber(10);
        if (touch.doubling) number->Activate2xMultiplier();
        const EnemyNumber& touched = PlaceNumber(touch.value, kTouching, touch.flag);
        RunFor(0.2f);
        EXPECT_EQ(Shown(), std::to_string(touch.total));
        EXPECT_TRUE(touched.isHidden);
        // The punch on absorbing must be over by now, with the scale back at rest.
        EXPECT_THAT(number->Object().LocalScale(), IsNear(Vec3{number->RestingScale()}));
    }
    // One announcement for each touch shows that a lasting contact is not counted again.
    EXPECT_THAT(announced, ElementsAre(25, 20, 24, 17));
}

TEST_F(RunnerNumber, ThePunchDoesNotReachIntoTheNextLane) {
    // At the scale cap of 1.5 the three digits reach (0.175 + 0.08) * 1.5 = 0.38 sideways, while
    // the 999 begins at 0.55 - 0.08 = 0.47. The swelling from absorbing the 1 must not close that
    // gap.
    Begin(300);
    PlaceNumber(999, {0.55f, 0, 0}, &EnemyNumber::isBiggerNumber);
    PlaceNumber(1, kTouching);
    RunFor(0.2f);
    EXPECT_EQ(Shown(), "301");
    EXPECT_EQ(fails, 0);
}

TEST_F(RunnerNumber, ABiggerNumberBreaksItUnlessItIsShielded) {
    Player().levelsPlayed = 30;
    Begin(10);
    number->MakeInvincible();
    PlaceNumber(305, kTouching, &EnemyNumber::isBiggerNumber);
    Frames(3);
    EXPECT_EQ(Shown(), "10");
    // The shielded runner breaks the 305 instead, one shard for each of its three digits.
    EXPECT_EQ(ShardsShown(), 3);

    number->ResetInvincible();
    PlaceNumber(15, kTouching, &EnemyNumber::isBiggerNumber);
    Frames(3);
    EXPECT_EQ(Shown(), "");
    // The two digits of the runner's own 10 join the three shards still showing.
    EXPECT_EQ(ShardsShown(), 5);
    // The value survives the break, so that a revive has something to restore.
    EXPECT_EQ(Value(), 10);
    EXPECT_EQ(fails, 1);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(kReason + "31_Reason_Number_Collided_With_Bigger_Number_15"));
}

TEST_F(RunnerNumber, EachOtherBreakHasItsReasonAndItsVibration) {
    Begin(10);
    const auto expectBreak = [&](const std::string& reason, float seconds) {
        Frames(3);
        EXPECT_TRUE(number->IsBroken());
        EXPECT_THAT(AnalyticsEvents(), Contains(kReason + reason).Times(1));
        EXPECT_THAT(device.vibrations.back(), IsNear({1, 0, seconds}));
    };
    engine::SceneObject& saw = Place<MinusNumberSaw>(kTouching).Object();
    expectBreak("1_Reason_Triggered_With_Obstacle_Minus_Number_Saw", 1);

    // Left in place, the saw would touch the revived runner and break it again.
    saw.DestroyNow();
    Raise<PlayerReviveEvent>();
    Raise<MinusNumberEvent>(10);
    expectBreak("1_Reason_Number_Value_Goes_Down_To_Zero", 0.5f);

    Raise<PlayerReviveEvent>();
    // The block must break the number even with its own component switched off.
    Place<RedBlock>({0, 0, 0.25f}, [](RedBlock& block) { block.SetEnabled(false); });
    expectBreak("1_Reason_Collided_With_Red_Block", 0.5f);
    EXPECT_EQ(fails, 3);
}

TEST_F(RunnerNumber, ABreakAfterAFallDoesNotFailTheRunAgain) {
    Begin(10);
    // The fall has already failed the run, so the break that follows adds neither a second fail
    // nor a second reason. The revive makes the next failure count again.
    movement->Object().Require<RunFailure>().Fail("_Reason_Dropped");
    number->OnObstacleTrigger("saw");
    EXPECT_TRUE(number->IsBroken());
    EXPECT_EQ(fails, 1);
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAre(testing::HasSubstr("_Reason_Dropped")));

    Raise<PlayerReviveEvent>();
    number->OnObstacleTrigger("saw");
    EXPECT_EQ(fails, 2);
}

TEST_F(RunnerNumber, TheLabelShowsWhatWasLostButTheNewTotalOfAGain) {
    Begin(10);
    number->MakeInvincible();
    const engine::Label& label = *number->deductionAndAdditionText;
    // The shield does not stop this event: 10 drops to 7. The label shows the 3 lost, while the
    // gain below shows the total, 7 + 1234560.
    Raise<MinusNumberEvent>(3);
    EXPECT_EQ(label.text, " - 3");
    EXPECT_TRUE(label.IsLive());
    Raise<PlusNumberEvent>(1234560);
    EXPECT_EQ(label.text, " + 1234567");
    EXPECT_THAT(announced, ElementsAre(7, 1234567));
}

TEST_F(RunnerNumber, ARevivePutsItBackWholeAtTheLastRevivePoint) {
    Begin(12);
    Place<RevivePoint>({0, 0, 1}, [](RevivePoint& point) {
        // The spot's height of 3 is ignored. The runner comes back at its starting height, with
        // only the sideways and forward offsets applied.
        point._revivePoint = point.Object().AddChild("spot", {0.5f, 3, 0});
    });
    Raise<GameStartEvent>();
    number->ActivateSpeedBooster();
    RunFor(1);
    Raise<MinusNumberEvent>(50);
    Raise<PlayerReviveEvent>();
    RunFor(1);
    EXPECT_THAT(Position(), IsNear(kRunnerStart + Vec3{0.5f, 0, 1}, 0.005f));
    EXPECT_EQ(Shown(), "12");
    EXPECT_EQ(ShardsShown(), 0);
    EXPECT_EQ(Value(), 12);
    // The deduction of 50 that broke the number is not announced, only the restored 12.
    EXPECT_THAT(announced, ElementsAre(12));

    Raise<PlayerReviveCountDownTimerFinishedEvent>();
    EXPECT_TRUE(movement->IsRunning());
    // The speed boost from before the break is still in force.
    EXPECT_EQ(movement->CurrentSpeed(), 3);
}

TEST_F(RunnerNumber, WhatArrivesAfterABreakShowsOnlyAtTheRevive) {
    Begin(12);
    number->OnObstacleTrigger("saw");
    // The 5 is added to the stored 12 at once or at the revive, but no digits may appear until
    // then.
    Raise<PlusNumberEvent>(5);
    EXPECT_EQ(Shown(), "");
    Raise<PlayerReviveEvent>();
    EXPECT_EQ(Shown(), "17");
    EXPECT_EQ(ShardsShown(), 0);
}

}  // namespace
