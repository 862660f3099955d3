#pragma once

// The twelve ad units. Each is built on a shared body, and says only how it differs from its kin.
#include "ads/units/mediated_formats.h"
#include "ads/units/mediated_view_formats.h"
#include "ads/units/second_network_app_open_ad.h"
#include "ads/units/second_network_view_ad.h"

namespace KestrumPlugin {

struct AdMobAppOpenHi : SecondNetworkAppOpenAd {
    static constexpr std::string_view AppOpenMultiAdUnitKey = "Use_AppOpen_MultiAdUnit";

    AdMobAppOpenHi();
    /// Says nothing before it is initialised.
    void ShowAd() override;
};

struct AdMobAppOpenLo : SecondNetworkAppOpenAd {
    AdMobAppOpenLo();
};

struct MaxAppOpenHi : MediatedAppOpenAd {
    MaxAppOpenHi();
};

struct MaxAppOpenLo : MediatedAppOpenAd {
    MaxAppOpenLo();
};

struct MaxInterstitialHi : MediatedInterstitialAd {
    static constexpr std::string_view InterstitialMultiAdUnitKey = "Use_Interstitial_MultiAdUnit";

    MaxInterstitialHi();
};

struct MaxInterstitialLo : MediatedInterstitialAd {
    MaxInterstitialLo();
};

/// Each of its loads spares the player the app-open ad on their next return to the game.
struct MaxRewardedHi : MediatedRewardedAd {
    static constexpr std::string_view RewardedMultiAdUnitKey = "Use_Rewarded_MultiAdUnit";

    MaxRewardedHi();

private:
    void OnRewardedAdLoadedEvent(Info info) override;
};

/// Gives the game its speed back as soon as its video is up.
struct MaxRewardedLo : MediatedRewardedAd {
    MaxRewardedLo();

private:
    void OnRewardedAdDisplayedEvent(Info info) override;
};

struct AdMobMRec : SecondNetworkViewAd {
    /// When set, a loaded ad is left as the network presents it; otherwise it is hidden.
    bool selfShowOnLoad = false;

    AdMobMRec();

private:
    void OnBannerLoaded() override;
};

/// Adds the unit whose class has that name; null when there is none.
AbstractAd* AddAdUnit(engine::SceneObject& object, std::string_view className);

}  // namespace KestrumPlugin

struct AdmobBanner : KestrumPlugin::SecondNetworkViewAd {
    AdmobBanner();
};
