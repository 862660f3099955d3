#include "author/ad_commands.h"

#include "ads/abstract_ad.h"
#include "engine/base/assets.h"
#include "support/engine_test.h"

namespace {

using KestrumPlugin::AbstractAd;
using testing::AllOf;
using testing::HasSubstr;

TEST(AdCommands, TheAuthoringActionFillsInANewUnit) {
    const support::TemporaryFolder folder;
    folder.Write("ids.txt", "0123456789abcdef\n");
    folder.Write("ads.json", R"({"units": [{"class": "MaxRewardedLo", "idsPath": "ids.txt", "adIds": []}]})");
    author::EditAdUnits(folder.File("ads.json"), "", &AbstractAd::UpdateScript);
    EXPECT_THAT(
        folder.Read("ads.json"),
        AllOf(HasSubstr(R"("name": "AppLovinMax_RewardedVideo_Lo")"), HasSubstr(R"("adPriority": "Lo")"),
              HasSubstr("0123456789abcdef"), HasSubstr(R"("idsPath": "ids.txt")")));
}

TEST(AdCommands, TheGamesUnitsAreUpToDateAndAFailedImportChangesNothing) {
    const support::TemporaryFolder folder;
    const std::string shipped = engine::ReadAsset("settings/ads.json");
    folder.Write("ads.json", shipped);
    author::EditAdUnits(folder.File("ads.json"), "", &AbstractAd::UpdateScript);
    for (const char* className : {"MaxBanner", "NoSuchUnit"}) {
        EXPECT_THROW(author::EditAdUnits(folder.File("ads.json"), className, &AbstractAd::AssignIds),
                     engine::FatalError);
    }
    EXPECT_EQ(folder.Read("ads.json"), shipped);
    EXPECT_THAT(author::RefreshAdReferences(folder.File("ads.json")),
                AllOf(testing::SizeIs(10), testing::Contains("Admob_Banner")));
}

}  // namespace
