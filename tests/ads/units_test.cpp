/*
 * Checks single ad units apart from the manager: how they walk through their identifiers, when
 * they refuse to load, and how their identifier lists are filled. Each test builds a unit by class
 * name, starts it, and reads its behaviour from the log and its state flags. The two networks
 * differ once every identifier has failed: one kind of unit stays exhausted, while the other
 * starts over on the next request.
 */
#include "ads/units/ad_units.h"
#include "core/remote_config.h"
#include "services/local/ad_screen.h"
#include "support/managers_test.h"

namespace {

using namespace KestrumPlugin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AdUnits : support::ServicesTest {
    /// Publishes the three switches with this value, and lets them arrive.
    void SetSwitches(bool on, const std::string& more = "") {
        // Doubled braces print as single ones. The flag fills all three switches, and `more` goes
        // in after the inner object, so it must begin with a comma.
        SetServices(engine::Format(R"({{"remoteConfig": {{"Use_AppOpen_MultiAdUnit": {0},
            "Use_Interstitial_MultiAdUnit": {0}, "Use_Rewarded_MultiAdUnit": {0}}}{1}}})",
                                   on, more));
        RemoteConfig::Instance();
        RunFor(1);
    }
    // Adds the unit to the scene and starts it, but loads nothing yet.
    AbstractAd& Initialised(const std::string& className) {
        AbstractAd& unit = support::AddUnit(Scene(), className);
        unit.InitializeAd();
        return unit;
    }
    /// Asks the unit to load, and answers what it logs until it has settled.
    Strings Load(AbstractAd& unit) {
        // Emptied first, so the answer holds only what this request caused.
        log.lines.clear();
        unit.LoadAd();
        RunFor(2);
        return log.lines;
    }
};

TEST_F(AdUnits, EveryUnitTakesItsIdentityAndLoadsFromItsSecondIdentifierWhenTheFirstFails) {
    const std::pair<const char*, const char*> units[] = {
        {"AdMobAppOpenHi", "Admob_Splash_Hi"},
        {"AdMobAppOpenLo", "Admob_Splash_Lo"},
        {"MaxAppOpenHi", "AppLovinMax_Splash_Hi"},
        {"MaxAppOpenLo", "AppLovinMax_Splash_Lo"},
        {"MaxInterstitialHi", "AppLovinMax_Interstitial_Hi"},
        {"MaxInterstitialLo", "AppLovinMax_Interstitial_Lo"},
        {"MaxRewardedHi", "AppLovinMax_RewardedVideo_Hi"},
        {"MaxRewardedLo", "AppLovinMax_RewardedVideo_Lo"},
        {"AdmobBanner", "Admob_Banner"},
        {"MaxBanner", "AppLovinMax_Banner"},
        {"AdMobMRec", "Admob_MREC"},
        {"MaxMRec", "AppLovinMax_MREC"},
    };
    // Set from the screen's change signal, so even a rectangle that appeared for a moment between
    // two checks would count.
    bool rectangleWasSeen = false;
    services::AdScreen::Get().onChanged.Connect(this, [&] {
        for (auto view : services::AdScreen::Get().Views()) rectangleWasSeen |= NameOf(view.format) == "mrec";
    });
    for (const auto& [className, objectName] : units) {
        // Just the first identifier of this unit gets no ad, so a successful load has to name the
        // second.
        SetSwitches(true, engine::Format(R"(, "noFill": ["{}-1"])", className));
        AbstractAd& unit = Initialised(className);
        EXPECT_EQ(unit.Object().name, objectName);
        EXPECT_THAT(Load(unit), Contains(HasSubstr(className + std::string("-2"))));
        EXPECT_TRUE(unit.AdReady && !unit.LoadingCycleRunning) << className;
    }
    // The two banners are on screen once loaded, while the rectangles load without being shown.
    EXPECT_EQ(services::AdScreen::Get().Views().size(), 2u);
    EXPECT_FALSE(rectangleWasSeen);
    // The screen outlives this test, and the handler refers to a local variable, so it must not
    // stay connected.
    services::AdScreen::Get().onChanged.DisconnectAll(this);
}

TEST_F(AdUnits, AMediatedUnitThatFailsWithEveryIdentifierStaysExhausted) {
    SetServices(R"({"noFill": ["rewarded"]})");
    AbstractAd& unit = Initialised("MaxRewardedLo");
    const std::string exhausted = "No more AppLovinMax RewardedVideo Lo IDs to try.";
    // The whole log is matched: two attempts, two failures and the final notice, with no third
    // attempt.
    EXPECT_THAT(
        Load(unit),
        ElementsAre("Trying to load Rewarded ad: MaxRewardedLo-1",
                    "Failed to load AppLovinMax RewardedVideo Lo ad: MaxRewardedLo-1, Error: No fill.",
                    "Trying to load Rewarded ad: MaxRewardedLo-2", HasSubstr("Failed"), exhausted));
    EXPECT_FALSE(unit.LoadingCycleRunning);
    // Ads can be had again, but the unit has used up its list and answers with the notice alone.
    SetServices("{}");
    EXPECT_THAT(Load(unit), ElementsAre(exhausted));
}

TEST_F(AdUnits, ASecondNetworkUnitThatFailsWithEveryIdentifierWaitsAndThenStartsOver) {
    SetServices(R"({"noFill": ["appOpen", "banner"]})");
    AbstractAd& appOpen = Initialised("AdMobAppOpenLo");
    EXPECT_THAT(
        Load(appOpen),
        ElementsAre(
            "Loading the Admob Splash Lo.",
            "Priority 0 : Admob Splash Lo Admob App OpenLo ad failed to load an ad with error:No fill.",
            "Loading the Admob Splash Lo.", HasSubstr("Priority 1")));
    // The cycle has ended without an ad, which leaves the unit free to accept the later request.
    EXPECT_FALSE(appOpen.LoadingCycleRunning);
    EXPECT_THAT(Load(Initialised("AdmobBanner")), Contains("Loading Admob Banner.").Times(2));

    SetServices("{}");
    // The new request begins with the first identifier again, not after the last one that failed.
    EXPECT_THAT(Load(appOpen), Contains(HasSubstr("served AdMobAppOpenLo-1")));
    auto& sampling = dynamic_cast<SecondNetworkAd&>(appOpen);
    // With the test switch on, the sample identifier is served in place of the listed ones.
    sampling.isTestAd = true;
    sampling.TestID = "sample";
    EXPECT_THAT(Load(appOpen), Contains(HasSubstr("served sample")));
}

TEST_F(AdUnits, AskingTwiceWhileTheFirstRequestIsOutSkipsNoIdentifier) {
    SetServices(R"({"noFill": ["MaxRewardedLo-1"]})");
    AbstractAd& unit = Initialised("MaxRewardedLo");
    // The first request is still out when Load asks again. One failure and a ready unit show that
    // the second call started no cycle of its own.
    unit.LoadAd();
    EXPECT_THAT(Load(unit), Contains(HasSubstr("Failed")).Times(1));
    EXPECT_TRUE(unit.AdReady);
}

TEST_F(AdUnits, ARetryThatIsRefusedOfflineLeavesTheUnitStalled) {
    AbstractAd& unit = Initialised("MaxInterstitialLo");
    unit.LoadAd();
    // The connection goes while the first request is out. That request fails, the retry is
    // refused, and the running flag stays set because nothing ends the cycle.
    SetServices(R"({"network": "offline"})");
    RunFor(2);
    EXPECT_EQ(log.lines.back(), "AppLovinMax Interstitial Lo Load Called But Internet Not Available");
    EXPECT_TRUE(unit.LoadingCycleRunning);
}

TEST_F(AdUnits, ARemoteSwitchStopsItsHighUnit) {
    SetSwitches(false);
    // A single log line means that the unit stopped at the switch and tried no identifier.
    EXPECT_THAT(Load(Initialised("MaxRewardedHi")),
                ElementsAre("RewardedVideo AppLovinMax Hi Can Not Load Due to Remote Config."));
    for (const char* gated : {"AdMobAppOpenHi", "MaxInterstitialHi"}) {
        EXPECT_THAT(Load(Initialised(gated)), ElementsAre(HasSubstr("Remote Config")));
    }
}

TEST_F(AdUnits, AnEmptyOrDisabledUnitSaysSoEvenWithoutItsDebugSwitchAndNeverLoads) {
    AbstractAd& empty = support::AddUnit(Scene(), "MaxMRec");
    empty.adIds.clear();
    empty.InitializeAd();
    AbstractAd& disabled = support::AddUnit(Scene(), "MaxBanner");
    // The debug switch is off as well, yet starting the unit still logs that it is disabled.
    disabled.enableThisAd = disabled.debugAd = false;
    disabled.InitializeAd();
    // An empty list is reported as a problem, a disabled unit only as an ordinary line.
    EXPECT_THAT(log.problems, ElementsAre("AppLovinMax MREC None ID's List Is Empty"));
    EXPECT_EQ(log.lines.back(), "AppLovinMax Banner None ID's List Is Empty Or Ad Is Disabled");
    EXPECT_THAT(Load(empty),
                ElementsAre("AppLovinMax MREC None Load Called But This Ad Is Not Initialized."));
    // Unlike the empty unit, this one has its debug switch off, so even the refusal is silent.
    EXPECT_THAT(Load(disabled), IsEmpty());
    EXPECT_FALSE(disabled.AdReady);
}

TEST_F(AdUnits, TheImportKeepsOnlyIdentifiersAndTheValidationOnlyFillsAnEmptyList) {
    const std::string second = "ca-app-pub-0000000000000000/0000000001";
    // Four candidates and a blank line: 16 characters between spaces, then 17 characters, then 38
    // that match the last one in length but not in form. Only the first and the last are kept.
    dataFolder.Write("ids",
                     "  0123456789abcdef \r\n\n0123456789abcdefg\n" + std::string(38, 'x') + "\n" + second);
    AbstractAd& unit = support::AddUnit(Scene(), "MaxRewardedHi");
    unit.idsPath = dataFolder.File("ids");
    // The list still has its authored entries, so validation leaves the file alone.
    unit.UpdateScript();
    EXPECT_EQ(unit.adIds.front(), "MaxRewardedHi-1");

    unit.AssignIds();
    EXPECT_THAT(unit.adIds, ElementsAre("0123456789abcdef", second));
    // The log shows the line with its spaces, while the list holds it trimmed.
    EXPECT_EQ(log.lines.front(), "Banner ID Added To List :   0123456789abcdef ");
    unit.adIds.clear();
    unit.UpdateScript();
    EXPECT_EQ(unit.adIds.size(), 2u);

    // The import empties the list before it fails on the missing file, so the two earlier entries
    // are gone.
    unit.idsPath += " that is missing";
    EXPECT_THROW(unit.AssignIds(), engine::FatalError);
    EXPECT_THAT(unit.adIds, IsEmpty());
}

}  // namespace
