/*
 * Runs the authoring actions on copies of the ad settings in a temporary folder, so the game's own
 * asset is only read. The first test reduces one unit to little more than its class and shows that
 * the update has to come before the import of identifiers. The second shows that the update finds
 * nothing to change in the game's settings, and that a failed import leaves the file as it was.
 */
#include "author/ad_commands.h"

#include "ads/abstract_ad.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "support/engine_test.h"

namespace {

using KestrumPlugin::AbstractAd;
using testing::AllOf;
using testing::HasSubstr;

/// The game's settings, with a unit that has only its class and a file of identifiers yet.
std::string WithNewUnit(const std::string& className) {
    engine::Json settings = *engine::Json::Parse(engine::ReadAsset("settings/ads.json"));
    engine::Json::Array units;
    for (const engine::Json& unit : *settings.Find("units")->AsArray()) {
        // Other units pass through unchanged and in their order.
        const bool isNew = *unit.Find("class")->AsString() == className;
        units.push_back(isNew ? engine::Json::Object{{"class", className},
                                                     {"idsPath", "ids.txt"},
                                                     {"adIds", engine::Json::Array{}}}
                              : unit);
    }
    settings.Set("units", std::move(units));
    return settings.Dump(2);
}

TEST(AdCommands, ANewUnitIsImportedOnlyOnceTheAuthoringActionHasFilledItIn) {
    const support::TemporaryFolder folder;
    // The unit's `idsPath` names no folder; the import finds this file beside ads.json.
    folder.Write("ids.txt", "0123456789abcdef\n");
    const std::string fresh = WithNewUnit("MaxRewardedLo");
    folder.Write("ads.json", fresh);
    // Alone, the import would store the base's Banner and Hi, which the game refuses beside the real banner.
    EXPECT_THAT(
        [&] { author::EditAdUnits(folder.File("ads.json"), "MaxRewardedLo", &AbstractAd::AssignIds); },
        testing::ThrowsMessage<engine::FatalError>(HasSubstr("ad-update")));
    // The whole text is compared, so the refusal has to come before anything is written.
    EXPECT_EQ(folder.Read("ads.json"), fresh);

    // With an empty class name the update is not limited to one unit, and so it reaches the new
    // one as well.
    author::EditAdUnits(folder.File("ads.json"), "", &AbstractAd::UpdateScript);
    author::EditAdUnits(folder.File("ads.json"), "MaxRewardedLo", &AbstractAd::AssignIds);
    EXPECT_THAT(
        folder.Read("ads.json"),
        AllOf(HasSubstr(R"("name": "AppLovinMax_RewardedVideo_Lo")"), HasSubstr(R"("adPriority": "Lo")"),
              HasSubstr("0123456789abcdef"), HasSubstr(R"("idsPath": "ids.txt")")));
    EXPECT_THAT(author::RefreshAdReferences(folder.File("ads.json")),
                testing::Contains("AppLovinMax_RewardedVideo_Lo"));
}

TEST(AdCommands, TheGamesUnitsAreUpToDateAndAFailedImportChangesNothing) {
    const support::TemporaryFolder folder;
    const std::string shipped = engine::ReadAsset("settings/ads.json");
    folder.Write("ads.json", shipped);
    author::EditAdUnits(folder.File("ads.json"), "", &AbstractAd::UpdateScript);
    // The first is a real unit whose import fails here, the second matches no unit; both must end
    // in the same kind of error.
    for (const char* className : {"MaxBanner", "NoSuchUnit"}) {
        EXPECT_THROW(author::EditAdUnits(folder.File("ads.json"), className, &AbstractAd::AssignIds),
                     engine::FatalError);
    }
    // Covers the update and both failures at once, since the file was written just once, before
    // them.
    EXPECT_EQ(folder.Read("ads.json"), shipped);
    EXPECT_THAT(author::RefreshAdReferences(folder.File("ads.json")),
                AllOf(testing::SizeIs(10), testing::Contains("Admob_Banner")));
}

}  // namespace
