/*
 * Checks how the ad manager comes to life: online, offline, with failing networks, and beside a
 * second copy of itself. A fixture starts it on a bare set of services, so each test chooses the
 * network state and the remote settings before or after the start and then lets time run. Later
 * tests send the app to the background and back, to see when an app-open ad greets the player.
 */
#include "ads/abstract_ad.h"
#include "ads/handle_banners.h"
#include "core/remote_config.h"
#include "services/local/ad_screen.h"
#include "support/events.h"
#include "support/managers_test.h"

namespace {

using namespace KestrumPlugin;
using testing::Contains;
using testing::IsEmpty;

struct AdStartUp : support::ServicesTest {
    int announcements = 0;

    HybridAdManager& Start() {
        // Listening begins before the manager exists, because offline it announces itself within
        // the first frame.
        EventManager::AddListener(this, &AdStartUp::OnStarted);
        RemoteConfig::Instance();
        Spawn(support::BuildAdManager);
        Frames(1);
        return HybridAdManager::Instance();
    }
    void OnStarted(const AdManagerInitializedEvent& /*event*/) { ++announcements; }
    // Gives the game a second away and then a moment to react to the return.
    void LeaveAndReturn() {
        engine.SetMinimised(true);
        RunFor(1);
        engine.SetMinimised(false);
        RunFor(0.2f);
    }
};

TEST_F(AdStartUp, OnlineItAnnouncesItselfAfterThreeSecondsAndTheRemoteWait) {
    SetServices(R"({"remoteConfig": {"Ad_Manager_Loading_Time": 2}})");
    HybridAdManager& ads = Start();
    // Three seconds and the remote two make five. Just after that it is still silent, and by 5.2
    // seconds it has announced itself.
    RunFor(5.05f);
    EXPECT_EQ(announcements, 0);
    RunFor(0.15f);
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(ads.IsAdMobInit() && ads.IsAppLovinInit() && ads.IsRewardedReady());
    EXPECT_EQ(AdOnScreen(), "") << "the first request for an app-open ad only loads one";
}

TEST_F(AdStartUp, OfflineItAnnouncesItselfAtOnceAndStaysInertUntilItIsStartedAgain) {
    SetServices(R"({"network": "offline"})");
    HybridAdManager& ads = Start();
    EXPECT_EQ(announcements, 1);
    // This callback must never run, neither now nor when a completion event is raised at the end.
    ads.ShowRewarded({this, [] { FAIL(); }});
    ads.ShowInterstitial();
    HandleBanners::Instance().ShowMrecBanners();
    LeaveAndReturn();
    EXPECT_FALSE(ads.IsInit() || ads.IsRewardedReady());
    EXPECT_THAT(services::AdScreen::Get().Views(), IsEmpty());

    SetServices(R"({"network": "carrier"})");
    ads.InitializeHybridAdManager();
    // The repeated start must change nothing: four attribution records and one announcement, as
    // after a single start.
    ads.InitializeHybridAdManager();
    RunFor(5);
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_EQ(Records("attribution.jsonl").size(), 4u) << "its own start, and each banner once";
    EXPECT_EQ(announcements, 1);
    support::Raise<KestrumPlugin::RewardedVideoCompletedEvent>();
}

TEST_F(AdStartUp, NetworksThatFailToStartLoadNothing) {
    HybridAdManager& ads = Start();
    // The manager has started online, and the connection goes before the networks have started. It
    // still announces itself.
    SetServices(R"({"network": "offline"})");
    RunFor(4);
    EXPECT_FALSE(ads.IsAdMobInit() || ads.IsAppLovinInit());
    EXPECT_THAT(log.problems, Contains("The second ad network's initialisation failed."));
    EXPECT_EQ(announcements, 1);
}

TEST_F(AdStartUp, AReturnShowsAnAppOpenAdUnlessAVideoHasLoadedSinceTheLast) {
    Start();
    RunFor(4);
    // The first return shows nothing because a video has loaded since the start. The second finds
    // no newer load and shows the ad.
    LeaveAndReturn();
    EXPECT_EQ(AdOnScreen(), "");
    LeaveAndReturn();
    EXPECT_EQ(AdOnScreen(), "appOpen");
}

TEST_F(AdStartUp, ADuplicateManagerLeavesTheFirstListening) {
    Start();
    Spawn(support::BuildAdManager).DestroyNow();
    RunFor(4);
    // Cleared by hand so that the first return already shows an ad. It appears only if destroying
    // the copy left the first manager's listeners in place.
    HybridAdManager::Instance().IsAppInBackgroundForShowingAds = false;
    LeaveAndReturn();
    EXPECT_EQ(AdOnScreen(), "appOpen");
}

TEST_F(AdStartUp, RefreshingTheReferencesFindsTheUnitsInOrderAndInitialisesNone) {
    auto& ads = Spawn(support::BuildAdManager).Require<HybridAdManager>();
    // The authored list is kept aside and the manager's emptied, so an equal list afterwards must
    // have been found again, in the same order.
    const auto authored = std::exchange(ads.allAds, {});
    ads.RefreshReferences();
    EXPECT_EQ(ads.allAds, authored);
    ads.ShowSplash();
    EXPECT_THAT(log.lines, Contains("Admob Splash Hi Load Called But This Ad Is Not Initialized."));
}

}  // namespace
