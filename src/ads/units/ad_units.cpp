/*
 * Defines the concrete ad units as settings for shared bodies. Each constructor passes down an
 * identity with its loading rules, and a table of log texts. A few overrides add behaviour around
 * the shared handlers, and the ad manager reads the flag that one of them sets. AddAdUnit creates
 * a unit from its class name.
 */
#include "ads/units/ad_units.h"

#include "ads/hybrid_ad_manager.h"

using enum KestrumPlugin::MediationNetwork;
using enum KestrumPlugin::AdType;
using enum KestrumPlugin::AdPriority;
using enum KestrumPlugin::AdUnitKind::Complaint;

AdmobBanner::AdmobBanner()
    : SecondNetworkViewAd({Admob, Banner, None, Error},
                          {.creating = "Creating banner view", .destroying = "Destroying banner ad."}) {}

namespace KestrumPlugin {
namespace {

// Gives the bare bool in the lists below a name. The lists are positional, so a unit that does not
// validate but has a remote switch must still write `!kValidatesFirst` before it.
constexpr bool kValidatesFirst = true;

// Under Describe, a unit with the identity of MaxInterstitialHi turns this into "Loading the
// AppLovinMax Interstitial Hi."
constexpr std::string_view kLoading = "Loading the {0} {1} {2}.";
// Passes over the identity in the first three places and prints only the first detail.
constexpr std::string_view kLoadingVideo = "Trying to load Rewarded ad: {3}";
constexpr std::string_view kVideoLoaded = " {0} {1} {2} ad loaded with response : {3}";
constexpr std::string_view kShowing = "Showing {0} {1} {2} ad.";
constexpr std::string_view kHiding = "Hiding {0} {1} {2} ad.";
constexpr std::string_view kDestroying = "Destroying {0} {1} {2} ad.";

// Compares the name with each class in turn. The name test comes before Add, so only the matching
// class is added, and the non-null pointer then ends the fold. Without a match the result stays
// null.
template <class... Units>
AbstractAd* AddNamed(engine::SceneObject& object, std::string_view className) {
    AbstractAd* unit = nullptr;
    ((engine::SimpleTypeName(typeid(Units)) == className && (unit = &object.Add<Units>())) || ...);
    return unit;
}

}  // namespace

AdMobAppOpenHi::AdMobAppOpenHi()
    : SecondNetworkAppOpenAd({Admob, Splash, Hi, Error, !kValidatesFirst, AppOpenMultiAdUnitKey},
                             {.requesting = "Loading the {0} {1} {2} ad.",
                              .failed = "Priority {0} : {1} {2} {3} ad failed to load an ad with error : {4}",
                              .loaded = "{0} {1} {2} ad loaded with response : {3}",
                              .showing = kShowing}) {}

AdMobAppOpenLo::AdMobAppOpenLo()
    : SecondNetworkAppOpenAd(
          {Admob, Splash, Lo, Error, kValidatesFirst},
          {.requesting = kLoading,
           .failed = "Priority {0} : {1} {2} {3} Admob App OpenLo ad failed to load an ad with error:{4}",
           .loaded = "{0} {1} {2} loaded with response : {3}",
           .showing = "Showing {0} {1} {2}."}) {}

// Has the same type and priority as AdMobAppOpenHi, and the manager files splash units by priority
// alone. If both are in its list, only the one that comes first there is served.
MaxAppOpenHi::MaxAppOpenHi()
    : MediatedAppOpenAd({AppLovinMax, Splash, Hi, Note, kValidatesFirst},
                        {.requesting = "Trying to load {0} {1} {2} ad:{3}"}) {}

MaxAppOpenLo::MaxAppOpenLo()
    : MediatedAppOpenAd({AppLovinMax, Splash, Lo, Error},
                        {.requesting = "Trying to load {0} {1} {2} ad: {3}",
                         .disabled = "{0} {1} {2} Load Called But This Ad Is Disabled."}) {}

// While the remote switch is false this unit does not load, so once it holds no ad
// ShowInterstitial falls through to the low-priority unit, which has no switch.
MaxInterstitialHi::MaxInterstitialHi()
    : MediatedInterstitialAd(
          {AppLovinMax, Interstitial, Hi, Note, kValidatesFirst, InterstitialMultiAdUnitKey},
          {.requesting = kLoading}) {}

MaxInterstitialLo::MaxInterstitialLo()
    : MediatedInterstitialAd({AppLovinMax, Interstitial, Lo, Error, kValidatesFirst},
                             {.requesting = kLoading}) {}

MaxRewardedHi::MaxRewardedHi()
    : MediatedRewardedAd({AppLovinMax, RewardedVideo, Hi, Note, kValidatesFirst, RewardedMultiAdUnitKey},
                         {.requesting = kLoadingVideo, .loaded = kVideoLoaded}) {}

MaxRewardedLo::MaxRewardedLo()
    : MediatedRewardedAd({AppLovinMax, RewardedVideo, Lo, Note, kValidatesFirst},
                         {.requesting = kLoadingVideo, .loaded = kVideoLoaded}) {}

// The priority is None because the manager tells banners apart by network.
MaxBanner::MaxBanner()
    : MediatedViewAd(
          {AppLovinMax, Banner, None, NoteOrDisabled},
          {.requesting = "Trying to load banner ad: {3}", .loaded = "Banner ad loaded successfully: {3}"}) {}

MaxMRec::MaxMRec()
    : MediatedViewAd({AppLovinMax, MREC, None, Error}, {.requesting = "Trying to load MRec ad: {3}",
                                                        .loaded = "MREC ad loaded successfully: {3}",
                                                        .hiding = kHiding,
                                                        .destroying = kDestroying}) {}

AdMobMRec::AdMobMRec()
    : SecondNetworkViewAd({Admob, MREC, None, NoteOrDisabled}, {.creating = "Creating {0} {1} view",
                                                                .showing = kShowing,
                                                                .hiding = kHiding,
                                                                .destroying = kDestroying}) {}

void AdMobAppOpenHi::ShowAd() {
    if (isInit) SecondNetworkAppOpenAd::ShowAd();
}

void MaxRewardedHi::OnRewardedAdLoadedEvent(Info info) {
    MediatedRewardedAd::OnRewardedAdLoadedEvent(info);
    // Set on loading, not on display. HybridAdManager::OnAppStateChanged clears it at the next
    // return to the foreground, and as it is a bool, two loads before that return still spare only
    // one splash.
    HybridAdManager::Instance().IsAppInBackgroundForShowingAds = true;
}

void MaxRewardedLo::OnRewardedAdDisplayedEvent(Info info) {
    MediatedRewardedAd::OnRewardedAdDisplayedEvent(info);
    // Comes after the shared handler, so 1 is the final value whatever scale that handler leaves.
    SetTimeScale(1);
}

void AdMobMRec::OnBannerLoaded() {
    SecondNetworkViewAd::OnBannerLoaded();
    // Hiding follows the shared handling of the load. By default the rectangle then stays out of
    // sight until a show command, such as HandleMRec sends.
    if (!selfShowOnLoad) HideAd();
}

// The match is exact and case-sensitive: "AdmobBanner" finds its class, while "AdMobBanner" gives
// null. A new unit class must join this list before it can be added by name.
AbstractAd* AddAdUnit(engine::SceneObject& object, std::string_view className) {
    return AddNamed<AdMobAppOpenHi, AdMobAppOpenLo, MaxAppOpenHi, MaxAppOpenLo, MaxInterstitialHi,
                    MaxInterstitialLo, MaxRewardedHi, MaxRewardedLo, AdmobBanner, MaxBanner, AdMobMRec,
                    MaxMRec>(object, className);
}

}  // namespace KestrumPlugin
