/*
 * Ends runs by raising the won or failed event and follows the real screens from there: the
 * reward, the needle that multiplies it, the video that pays it out, and the waits after a fail.
 * Win sets up the run's result and waits for the choice of reward, and SwingTo then lets frames
 * pass until the needle is on the wanted value. Results are read back from the saved data,
 * RuntimeData and the visible texts.
 */
#include <cmath>
#include <limits>

#include "content/screens/screens_fixture.h"
#include "core/runtime_data.h"
#include "gameplay/player/number_behaviour.h"
#include "screens/level_end/multiplier_handler_ui.h"

namespace {

using KestrumStudio::Plugin::RuntimeData;
using testing::Contains;
using testing::ElementsAre;

constexpr int kMost = std::numeric_limits<int>::max();

struct LevelEnd : ScreensFixture {
    void SetUp() override { Launch(); }

    /// Runs until the choice of reward is up.
    void Win(std::int64_t number, float multiplier = 1) {
        // Both values go in before the event is raised, because the reward is worked out from
        // them.
        NumberBehaviour::CurrentNumber = number;
        RuntimeData::Instance().currentMultiplier = multiplier;
        Raise<LevelCompleteEvent>();
        RunFor(2.2f);
    }
    void SwingTo(int value) {
        // The limit of 300 frames turns a needle that does not get there into a failed expectation
        // instead of an endless loop.
        for (int frame = 0; frame < 300 && Zone() != value; ++frame) Frames(1);
    }
    static int Zone() { return The<MultiplierHandlerUI>().currentMultiplierSliderValue; }
};

TEST_F(LevelEnd, TheRewardIsRoundedUpAndStaysWithinThirtyTwoBits) {
    const struct {
        std::int64_t number;
        float multiplier;
        int reward, timesFive;
    } cases[] = {{7, 1.5f, 11, 55},
                 {100, 1.1f, 110, 550},
                 {-4, 2, 0, 0},
                 {1 << 30, 1, 1 << 30, kMost},
                 {std::int64_t{1} << 40, 2, kMost, kMost}};
    for (const auto& [number, multiplier, reward, timesFive] : cases) {
        Player().levelsPlayed = 0;
        LoadNextRun();
        Win(number, multiplier);
        EXPECT_EQ(RuntimeData::Instance().currentRewardOnLevelComplete, reward);
        SwingTo(5);
        EXPECT_EQ(The<MultiplierHandlerUI>().multiplierRewardText->text, std::to_string(timesFive));
    }
}

TEST_F(LevelEnd, TheCountOfLevelsPlayedDoesNotWrap) {
    Player().levelsPlayed = kMost;
    Win(10);
    EXPECT_EQ(Player().levelsPlayed, kMost);
}

TEST_F(LevelEnd, TheRunsNoVideoCardGoesWithTheRun) {
    Raise<RewardedVideoNotAvailableEvent>();
    RunFor(2);
    EXPECT_TRUE(CanTap("notice.close"));
    Win(10);
    EXPECT_FALSE(CanTap("notice.close"));
}

TEST_F(LevelEnd, TheNeedleStartsInAZoneAndEntersEachInTurn) {
    Win(10);
    // This is the reward of 10 at the first zone's value of 2, shown before the needle has moved
    // on.
    EXPECT_THAT(Texts(), Contains("20"));
    std::vector<int> zones{Zone()};
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (Zone() != zones.back()) zones.push_back(Zone());
    }
    // A zone is noted when it changes, so a needle that jumped from 2 to 5 would leave out a 3 and
    // fail.
    EXPECT_THAT(zones, ElementsAre(2, 3, 5, 3, 2, 3, 5, 3, 2));
}

TEST_F(LevelEnd, TheVideoPaysWhatWasUnderTheNeedleAtThePressAndOnlyOnce) {
    Win(10);
    RunFor(4.3f);
    Tap("reward.multiply");
    // Closing the video early pays nothing, and the button has to work again afterwards.
    CloseAd();
    RunFor(1);
    EXPECT_EQ(Cash(), 0);

    // Going by way of 2 proves that the needle swings again, and puts the press just after it
    // enters 5.
    SwingTo(2);
    SwingTo(5);
    Tap("reward.multiply");
    // Changes the value while the video plays. The payment of 50 is 10 * 5, so the 5 was fixed at
    // the press.
    The<MultiplierHandlerUI>().UpdateMultiplierSliderValue(3);
    FinishVideo();
    EXPECT_EQ(Cash(), 50) << "before any further frame, in case the player quits now";
    The<MultiplierHandlerUI>().OnKeepSameRewardButtonPress();
    RunFor(2);
    EXPECT_FALSE(CanTap("reward.multiply") || CanTap("reward.keep"));
    EXPECT_EQ(Cash(), 50);
    EXPECT_EQ(Player().levelsPlayed, 1);
}

TEST_F(LevelEnd, TheVideoNeverPaysLessThanThePlainReward) {
    Win(10);
    // A value of 0 would make the reward 10 * 0 = 0, so the plain 10 has to act as the lower
    // limit.
    The<MultiplierHandlerUI>().UpdateMultiplierSliderValue(0);
    The<MultiplierHandlerUI>().MultiplierReward();
    FinishVideo();
    EXPECT_EQ(Cash(), 10);
}

TEST_F(LevelEnd, ASecondFailStartsBothWaitsAfresh) {
    Raise<LevelFailedEvent>();
    RunFor(3.5f);
    EXPECT_THAT(Texts(), Contains("8"));
    Tap("fail.revive");
    FinishVideo();
    RunFor(0.1f);

    Raise<LevelFailedEvent>();
    RunFor(0.9f);
    EXPECT_THAT(Texts(), Contains("10"));
    // This makes 5.3 seconds since the second fail, and the next step 5.7. A wait left over from
    // the first fail would have shown the button sooner.
    RunFor(4.4f);
    EXPECT_FALSE(CanTap("fail.giveUp"));
    RunFor(0.4f);
    EXPECT_TRUE(CanTap("fail.giveUp"));
    RunFor(5.2f);
    EXPECT_TRUE(CanTap("fail.revive"));
    RunFor(0.4f);
    EXPECT_FALSE(CanTap("fail.revive"));
}

TEST_F(LevelEnd, TheReviveOfferClosesElevenSecondsAfterTheFailAtAnyFrameRate) {
    // Frames of 0.035 seconds do not divide a second evenly. A countdown that dropped the excess
    // at each second would run about 0.015 seconds late every time and miss the last check.
    for (const float frameSeconds : {1 / 30.0f, 1 / 144.0f, 0.035f}) {
        const auto runFor = [&](float seconds) {
            for (int frame = 0; frame < std::lround(seconds / frameSeconds); ++frame)
                engine.Frame(frameSeconds);
        };
        Raise(Events::LevelFailedEvent);
        runFor(10.9f);
        EXPECT_TRUE(CanTap("fail.revive")) << frameSeconds;
        runFor(0.2f);
        EXPECT_FALSE(CanTap("fail.revive")) << frameSeconds;
    }
}

TEST_F(LevelEnd, TheToastStaysForASecondAfterTheLastRefusal) {
    for (int refusal = 0; refusal < 2; ++refusal) {
        Raise<RewardedVideoNotAvailableEvent>();
        // The second pass ends 1.6 seconds after the first refusal, so the toast is still up only
        // if the second refusal restarted its time.
        RunFor(0.8f);
        EXPECT_THAT(Texts(), Contains("Rewarded Video Not Available!"));
    }
    RunFor(0.3f);
    EXPECT_THAT(Texts(), Contains("Rewarded Video Not Available!").Times(0));
}

}  // namespace
