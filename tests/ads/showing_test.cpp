/*
 * Checks what happens while ads are on screen: who is paid, how the clock is slowed and given
 * back, which identifier serves next, and what analytics and attribution are told. The tests send
 * requests through the manager or its buttons, then close, finish or fail the ad on a simulated
 * screen and let time run. Failures are set up by naming formats or identifiers in the services'
 * settings.
 */
#include "ads/ad_buttons.h"
#include "ads/handle_banners.h"
#include "ads/units/ad_units.h"
#include "engine/scene/clock.h"
#include "services/local/ad_screen.h"
#include "support/events.h"
#include "support/managers_test.h"

namespace {

using namespace KestrumPlugin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The time scale expected while a full-screen video or interstitial holds the game.
constexpr float kSlow = 0.005f;

// Starts from a running ad manager and counts the rewards that AskForVideo has paid.
struct ShowingAds : support::ManagersTest {
    int rewards = 0;

    void AskForVideo() {
        Ads().ShowRewarded({this, [this] { ++rewards; }});
    }
    template <class Unit>
    static Unit& Find() {
        // Looks among the children of the manager's object, so it finds the unit the manager
        // itself uses.
        return *Ads().Object().GetInChildren<Unit>();
    }
    static float TimeScale() { return engine::Clock::Get().timeScale; }
    static Strings Views() {
        Strings formats;
        for (const auto& view : services::AdScreen::Get().Views()) formats.emplace_back(NameOf(view.format));
        return formats;
    }
    /// The ad type of each impression that attribution was told of.
    std::vector<int> Attributed() const {
        std::vector<int> types;
        for (const auto& record : Records("attribution.jsonl")) {
            types.push_back(*record.Find("params")->Find("adType")->AsInteger());
        }
        return types;
    }
};

TEST_F(ShowingAds, AVideoPaysOnceWhileTheClockIsStillSlowAndIsReportedOnce) {
    std::vector<float> paidAt;
    // The callback notes the time scale at the moment of payment, so one list proves both that it
    // ran once and that the clock was still slow.
    Ads().ShowRewarded({this, [&] { paidAt.push_back(TimeScale()); }});
    RunFor(4);
    EXPECT_THAT(paidAt, ElementsAre(kSlow));
    // The clock is back to normal before the ad is closed.
    EXPECT_EQ(TimeScale(), 1);
    CloseAd();
    EXPECT_FALSE(Ads().IsRewardedReady());
    RunFor(kReloadSeconds);
    EXPECT_TRUE(Ads().IsRewardedReady());
    EXPECT_THAT(AnalyticsEvents(),
                ElementsAre("Inter_Rewarded_Impression", "AppOpen_Inter_Rewarded_Impression",
                            HasSubstr("ad_unit_name=MaxRewardedHi-1")));
    EXPECT_THAT(Attributed(), ElementsAre(0));
}

TEST_F(ShowingAds, AVideoClosedEarlyPaysNothingAndTheLowUnitServesTheNextRequest) {
    // The callback fails the test if it runs, so closing early must not pay.
    Ads().ShowRewarded({this, [] { FAIL(); }});
    CloseAd();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Ads().IsRewardedReady()) << "only the high unit counts";

    // The high unit isn't ready yet, so this request falls to the low one, which releases the
    // clock a frame after it was asked.
    AskForVideo();
    EXPECT_EQ(TimeScale(), kSlow);
    Frames(1);
    EXPECT_EQ(TimeScale(), 1) << "the low unit gives the clock back as soon as it is displayed";
    FinishVideo();
    EXPECT_EQ(rewards, 1);
}

TEST_F(ShowingAds, ACallbackThatAsksForAnotherVideoKeepsThatReward) {
    // The second request is made from inside the first one's payment. If the manager cleared its
    // callback after the call, the new one would be lost.
    Ads().ShowRewarded({this, [this] { AskForVideo(); }});
    support::Raise<KestrumPlugin::RewardedVideoCompletedEvent>();
    EXPECT_EQ(rewards, 0);
    // Of these two events the first pays the second request, and the other finds nothing left to
    // pay.
    for (int i = 0; i < 2; ++i) support::Raise<KestrumPlugin::RewardedVideoCompletedEvent>();
    EXPECT_EQ(rewards, 1);
}

TEST_F(ShowingAds, TheRewardOfAReceiverThatIsGoneIsDropped) {
    engine::SceneObject& receiver = Scene().AddChild("Receiver");
    Ads().ShowRewarded({&receiver, [] { FAIL(); }});
    // The receiver goes while the video is still on screen, so its callback must not run when the
    // video finishes.
    receiver.DestroyNow();
    FinishVideo();
}

TEST_F(ShowingAds, AFailedDisplayRestoresTheClockAndMovesToTheNextIdentifier) {
    // Only the first identifier fails to show. The next request is served by the second, and the
    // load after that comes round to the first again.
    SetServices(R"({"failToShow": ["MaxRewardedHi-1"]})");
    AskForVideo();
    RunFor(kReloadSeconds);
    EXPECT_EQ(AdOnScreen(), "");
    EXPECT_EQ(TimeScale(), 1);

    AskForVideo();
    FinishVideo();
    EXPECT_THAT(AnalyticsEvents(), Contains(HasSubstr("MaxRewardedHi-2")));
    // Earlier loads also logged the first identifier, so the log is emptied to see just the last
    // one.
    log.lines.clear();
    RunFor(kReloadSeconds);
    EXPECT_THAT(log.lines, Contains("Trying to load Rewarded ad: MaxRewardedHi-1"));
}

TEST_F(ShowingAds, AnInterstitialKeepsTheClockSlowUntilItIsClosed) {
    Scene().Add<InterstitialButton>().OnButtonPress();
    // Unlike the low video unit, an interstitial doesn't release the clock with time, only on
    // closing.
    RunFor(10);
    EXPECT_EQ(AdOnScreen(), "interstitial");
    EXPECT_EQ(TimeScale(), kSlow);
    CloseAd();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(Attributed(), ElementsAre(2));
}

TEST_F(ShowingAds, EachNetworksAppOpenAdReportsInItsOwnWayAndLeavesTheClockAlone) {
    // A value that is neither normal nor slow shows up both a slowing and a reset to 1.
    engine::Clock::Get().timeScale = 0.5f;
    Ads().ShowSplash();
    CloseAd();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("AppOpen_Inter_Rewarded_Impression"));

    Frames(1);
    // The first network's ad has just been used, so this one comes from the other network, which
    // reports with its unit name.
    Ads().ShowSplash();
    CloseAd();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(testing::_, HasSubstr("ad_unit_name=MaxAppOpenLo-1")));
    EXPECT_THAT(Attributed(), ElementsAre(1));
    EXPECT_EQ(TimeScale(), 0.5f);
    EXPECT_TRUE(Find<AdMobAppOpenHi>().AdReady) << "it reloads as soon as its ad has closed";
}

TEST_F(ShowingAds, AnAppOpenAdThatFailsToOpenEarnsNothingAndIsReplaced) {
    SetServices(R"({"failToShow": ["appOpen"]})");
    Ads().ShowSplash();
    // A failed ad counts as used up: the unit isn't ready until a new one has loaded, and
    // attribution hears nothing.
    EXPECT_FALSE(Find<AdMobAppOpenHi>().AdReady);
    RunFor(kReloadSeconds);
    EXPECT_EQ(AdOnScreen(), "");
    EXPECT_THAT(Attributed(), IsEmpty());
    EXPECT_TRUE(Find<AdMobAppOpenHi>().AdReady);
}

TEST_F(ShowingAds, BannersAndRectanglesTakeTurnsAndEachEarnsOnce) {
    // The second round shows the same views again, and the totals below prove that it adds no
    // impressions.
    for (int round = 0; round < 2; ++round) {
        HandleBanners::Instance().ShowMrecBanners();
        EXPECT_THAT(Views(), ElementsAre("mrec", "mrec"));
        HandleBanners::Instance().HideMrecBanners();
        EXPECT_THAT(Views(), ElementsAre("banner", "banner"));
        Frames(2);
    }
    EXPECT_THAT(Attributed(), ElementsAre(9, 9));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(HasSubstr("ad_unit_name=MaxMRec-1")));
}

TEST_F(ShowingAds, ButtonsSendTheirRequestsAndDestroyedBannersStayAway) {
    auto& button = Scene().Add<engine::Button>();
    Scene().Add<BannerButton>().bannerFunctionToExecute = BannerFunctionToExecute::Destroy;
    Scene().Add<RewardedButton>();
    Frames(1);
    // Both components sit on the button's object, so one click destroys the banners and asks for a
    // video.
    button.Click();
    FinishVideo();
    EXPECT_THAT(log.lines, Contains("Reward Given.").Times(1));

    // Showing must not bring a destroyed banner back. The request is only logged.
    Ads().HandleBanner(BannerFunctionToExecute::Show);
    RunFor(1);
    EXPECT_THAT(Views(), IsEmpty());
    EXPECT_THAT(log.lines, Contains("Admob Banner is not ready yet."));
}

}  // namespace
