#pragma once

// The twelve ad units. Each is built on a shared body, and says only how it differs from its kin.
#include "ads/units/admob_app_open_ad.h"
#include "ads/units/admob_view_ad.h"
#include "ads/units/max_formats.h"
#include "ads/units/max_view_formats.h"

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

struct MaxAppOpenHi : MaxAppOpenAd {
    MaxAppOpenHi();
};

struct MaxAppOpenLo : MaxAppOpenAd {
    MaxAppOpenLo();
};

struct MaxInterstitialHi : MaxInterstitialAd {
    static constexpr std::string_view InterstitialMultiAdUnitKey = "Use_Interstitial_MultiAdUnit";

    MaxInterstitialHi();
};

struct MaxInterstitialLo : MaxInterstitialAd {
    MaxInterstitialLo();
};

/// Each of its loads spares the player the app-open ad on their next return to the game.
struct MaxRewardedHi : MaxRewardedAd {
    static constexpr std::string_view RewardedMultiAdUnitKey = "Use_Rewarded_MultiAdUnit";

    MaxRewardedHi();

private:
    void OnRewardedAdLoadedEvent(Info info) override;
};

/// Gives the game its speed back as soon as its video is up.
struct MaxRewardedLo : MaxRewardedAd {
    MaxRewardedLo();

private:
    void OnRewardedAdDisplayedEvent(Info info) override;
};

struct AdMobMRec : AdMobViewAd {
    /// When set, a loaded ad is left as the network presents it; otherwise it is hidden.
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
