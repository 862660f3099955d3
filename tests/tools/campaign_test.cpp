// Plays the game's own levels, by the pointer and through the real physics.

#include <gmock/gmock.h>

#include <cstdio>

#include "engine/base/format.h"
#include "gameplay/level_manager.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/track/markers.h"
#include "support/near.h"
#include "tools/campaign_player.h"

namespace {

using playtest::Aim;
using playtest::Outcome;
using Player = CampaignPlayer;

// The levels run from 1 to 20, both included.
constexpr int kLevelCount = 20;

class CampaignLevel : public testing::TestWithParam<int> {};

// The player gets only a level, so the starting number stays 0 and the frame rate 60. The clock is
// read once the start screen is there, which leaves boot and offers out of the 20 to 45 seconds.
TEST_P(CampaignLevel, IsWonFromTwoWithNoVideoInGoodTime) {
    Player player(GetParam());
    const double start = player.Seconds();
    EXPECT_EQ(player.Play(Aim::Win), Outcome::Won);
    EXPECT_FALSE(player.sawVideo);
    EXPECT_THAT(player.Seconds() - start, testing::AllOf(testing::Gt(20), testing::Lt(45)));
}

TEST_P(CampaignLevel, CanBeLost) {
    EXPECT_EQ(Player(GetParam()).Play(Aim::Lose), Outcome::Failed);
}

// One game goes through all the points in turn, so each revive starts from where the last one left
// the runner. A failed ASSERT ends the test at that point, since later points would have no
// running game to start from.
TEST_P(CampaignLevel, PutsARevivedRunnerOnSafeGround) {
    Player player(GetParam());
    // Looked up once and used through every revive, so the runner and the chosen level must
    // outlive a fail.
    auto& runner = Player::Find<PlayerMovement>();
    const auto points = Player::Find<LevelManager>().ChosenLevel().Object().GetAllInChildren<RevivePoint>();
    ASSERT_FALSE(points.empty());
    player.Tap(Player::kOpenTrack);

    for (const RevivePoint* point : points) {
        const engine::Vec3 spot = point->RevivePointTransform()->Position();
        SCOPED_TRACE(engine::Format("the revive point at z = {}", spot.z));
        // The runner is set 0.3 short of the point, given 0.2 s there, then put one unit below the
        // point, after which the revive button must come.
        runner.PlaceAt(spot - engine::kForward * 0.3f);
        player.Wait(0.2);
        runner.Object().SetPosition(spot - engine::kUp);
        player.TapWhenThere("fail.revive");
        player.Wait(3.2);
        player.TapWhenThere("ad.close");
        // Position is judged only once the runner runs again.
        ASSERT_TRUE(player.WaitUntil([&] { return runner.IsRunning(); }, Player::kPatience));
        EXPECT_THAT(runner.Object().Position(), support::IsNear(spot, 0.1f));

        // Time enough to find the screen again and steer.
        player.Wait(0.7);
        ASSERT_EQ(player.RunOutcome(), Outcome::None);
        EXPECT_NEAR(runner.Object().Position().y, kRunnerStart.y, 0.02f);
    }
}

// Range leaves out its end, so the + 1 is what brings level 20 in.
INSTANTIATE_TEST_SUITE_P(Every, CampaignLevel, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

TEST(Campaign, ANewPlayerWinsEveryLevelInOrderWithNoVideoAndPlaysOn) {
    Player player(1);
    std::vector<std::int64_t> finalNumbers;
    int levelsWithNoUpgrade = 0;
    std::puts("run level seconds start final reward cash upgrades");
    for (int run = 1; run <= kLevelCount + 2; ++run) {
        const int level = Player::Find<LevelManager>().LevelNumber();
        // Runs 1 to 20 must meet the level of the same number. Runs 21 and 22 must get some level
        // below 20, so the last one may not simply repeat.
        EXPECT_TRUE(run <= kLevelCount ? level == run : level < kLevelCount) << "run " << run;
        // Number, cash and time are read before the play, because the play changes all three.
        const std::int64_t startingNumber = NumberBehaviour::CurrentNumber;
        const int cashBefore = Player::Cash();
        const double start = player.Seconds();
        ASSERT_EQ(player.Play(Aim::Win), Outcome::Won) << "run " << run;
        const double seconds = player.Seconds() - start;
        finalNumbers.push_back(NumberBehaviour::CurrentNumber);

        player.GoToStartScreen();
        // Read after the offers are declined and before anything is bought, so that cash -
        // cashBefore is the reward alone.
        const int cash = Player::Cash();
        const int bought = player.BuyUpgrades();
        // The flag is never cleared once set, so a single video would spoil every later run too;
        // the test stops at the first.
        ASSERT_FALSE(player.sawVideo) << "run " << run;
        // Counts the levels in a row that paid for nothing, and a purchase sets it back to 0. One
        // such level is allowed and two together fail, but only up to run 20.
        levelsWithNoUpgrade = bought > 0 ? 0 : levelsWithNoUpgrade + 1;
        EXPECT_TRUE(run > kLevelCount || levelsWithNoUpgrade < 2) << "run " << run;
        std::puts(engine::Format("{:3} {:5} {:7.1f} {:5} {:5} {:6} {:4} {:8}", run, level, seconds,
                                 startingNumber, finalNumbers.back(), cash - cashBefore, cash, bought)
                      .c_str());
    }
    // Index 0 is run 1 and index 19 is run 20; the two extra runs are not judged here.
    EXPECT_NEAR(finalNumbers[0], 100, 20);
    EXPECT_GT(finalNumbers[kLevelCount - 1], 1000);
}

TEST(Campaign, NeverSteeringLosesFromTheThirdLevelOnWithOrWithoutUpgrades) {
    for (int level = 3; level <= kLevelCount; ++level) {
        // The value is saved as currentNumberLevel, by which BuyUpgrades looks up the next price.
        for (const int startingNumber : {2, 39}) {
            Player player(level, startingNumber);
            player.Tap(Player::kOpenTrack);
            // The answer can be dropped: if time runs out the outcome is still None, and the check
            // below fails.
            player.WaitUntil([&] { return player.RunOutcome() != Outcome::None; }, Player::kPatience);
            EXPECT_EQ(player.RunOutcome(), Outcome::Failed)
                << "level " << level << " from " << startingNumber;
        }
    }
}

TEST(Campaign, LevelsAreWonAtAnyFrameRate) {
    // At 8 frames a second one frame lasts 0.125 s, the coarsest step tried here.
    for (const int framesPerSecond : {8, 30, 144}) {
        for (const int level : {1, 2, 3, kLevelCount}) {
            EXPECT_EQ(Player(level, 0, framesPerSecond).Play(Aim::Win), Outcome::Won)
                << "level " << level << " at " << framesPerSecond;
        }
    }
}

}  // namespace
