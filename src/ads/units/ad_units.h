#pragma once

// The twelve ad units. Each is one of four bodies, and says only how it differs from its kin.
#include "ads/units/admob_app_open_ad.h"
#include "ads/units/admob_view_ad.h"
#include "ads/units/max_full_screen_ad.h"
#include "ads/units/max_view_ad.h"

namespace KestrumPlugin {

struct AdMobAppOpenHi : AdMobAppOpenAd {
    static constexpr std::string_view AppOpenMultiAdUnitKey = "Use_AppOpen_MultiAdUnit";

    AdMobAppOpenHi();
    /// Says nothing before it is initialised.
    void ShowAd() override;
};

struct AdMobAppOpenLo : AdMobAppOpenAd {
    AdMobAppOpenLo();
};

struct MaxAppOpenHi : MaxFullScreenAd {
    MaxAppOpenHi();
};

struct MaxAppOpenLo : MaxFullScreenAd {
    MaxAppOpenLo();
};

struct MaxInterstitialHi : MaxFullScreenAd {
    static constexpr std::string_view InterstitialMultiAdUnitKey = "Use_Interstitial_MultiAdUnit";

    MaxInterstitialHi();
};

struct MaxInterstitialLo : MaxFullScreenAd {
    MaxInterstitialLo();
};

/// Each of its loads spares the player the app-open ad on their next return to the game.
struct MaxRewardedHi : MaxFullScreenAd {
    static constexpr std::string_view RewardedMultiAdUnitKey = "Use_Rewarded_MultiAdUnit";

    MaxRewardedHi();

private:
    void AfterLoaded() override;
};

/// Gives the game its speed back as soon as its video is up.
struct MaxRewardedLo : MaxFullScreenAd {
    MaxRewardedLo();

private:
    void AfterDisplayed() override { SetTimeScale(1); }
};

struct MaxBanner : MaxViewAd {
    services::AdPosition bannerPosition = services::AdPosition::Bottom;
    bool selfShowOnLoad = true;

    MaxBanner();

private:
    services::AdPosition Position() const override { return bannerPosition; }
    void AfterLoaded() override;
};

struct MaxMRec : MaxViewAd {
    services::AdPosition adViewPosition = services::AdPosition::Top;
    /// When set, a loaded ad is left as the network presents it; otherwise it is hidden.
    bool selfShowOnLoad = false;

    MaxMRec();

private:
    services::AdPosition Position() const override { return adViewPosition; }
    void AfterLoaded() override;
};

struct AdMobMRec : AdMobViewAd {
    /// As in `MaxMRec`.
    bool selfShowOnLoad = false;

    AdMobMRec();

private:
    void OnBannerLoaded() override;
};

/// Adds the unit whose class has that name; null when there is none.
AbstractAd* AddAdUnit(engine::SceneObject& object, std::string_view className);

}  // namespace KestrumPlugin

struct AdmobBanner : KestrumPlugin::AdMobViewAd {
    AdmobBanner();
};
