// What the player is shown as seconds keeps to real seconds at any frame rate the game can run at.

#include <gmock/gmock.h>

#include <functional>

#include "tools/campaign_player.h"

namespace {

using playtest::Outcome;
using Player = CampaignPlayer;

class AtFrameRate : public testing::TestWithParam<int> {};

/// Answers the seconds that the condition took to come true.
double SecondsUntil(Player& player, const std::function<bool()>& condition) {
    const double start = player.Seconds();
    EXPECT_TRUE(player.WaitUntil(condition, Player::kPatience));
    return player.Seconds() - start;
}

TEST_P(AtFrameRate, TheReviveOfferClosesElevenSecondsAfterTheFail) {
    Player player(3, 0, GetParam());
    player.Tap(Player::kOpenTrack);
    ASSERT_TRUE(player.WaitUntil([&] { return player.RunOutcome() == Outcome::Failed; }, Player::kPatience));
    const double giveUp = SecondsUntil(player, [&] { return player.CanTap("fail.giveUp"); });
    const double closed = giveUp + SecondsUntil(player, [&] { return !player.CanTap("fail.revive"); });
    const double frame = player.FrameTime();
    EXPECT_NEAR(giveUp, 5.5, 2 * frame);
    EXPECT_NEAR(closed, 11, 2 * frame);
}

TEST_P(AtFrameRate, TheKeepButtonComesFourSecondsAfterTheMultiplier) {
    Player player(1, 0, GetParam());
    ASSERT_EQ(player.Play(playtest::Aim::Win), Outcome::Won);
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("reward.multiply"); }, Player::kPatience));
    const double keep = SecondsUntil(player, [&] { return player.CanTap("reward.keep"); });
    EXPECT_NEAR(keep, 4, 2 * player.FrameTime());
}

INSTANTIATE_TEST_SUITE_P(Fps, AtFrameRate, testing::Values(8, 24, 60, 144),
                         testing::PrintToStringParamName());

}  // namespace
