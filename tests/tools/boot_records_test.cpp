/*
 * Boots the game twice, each time in a fresh folder, and compares the records that the two runs
 * leave behind.
 */
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(BootRecords, AStartUpReportsItselfAndItsFourViewsTheSameWayEveryTime) {
    const support::LogCapture log;
    const support::TemporaryFolder folders[2];
    // Each driver is a temporary that is gone at the end of its statement, so one run is over
    // before the next starts.
    for (const auto& folder : folders) playtest::Driver({.game = {.dataFolder = folder.Path()}}).Wait(8);

    const std::string attribution = folders[0].Read("attribution.jsonl");
    EXPECT_EQ(std::ranges::count(attribution, '\n'), 2 + 4);
    EXPECT_THAT(attribution, Not(HasSubstr(R"("")"))) << "a key or an identifier is not wired";
    EXPECT_EQ(attribution, folders[1].Read("attribution.jsonl"));
    EXPECT_THAT(folders[0].Read("analytics.jsonl"),
                AllOf(HasSubstr(R"("ad_format":"banner")"), HasSubstr(R"("ad_format":"mrec")"),
                      HasSubstr("Level_1_Started")));
}

}  // namespace
