/*
 * Maps each notification of a full-screen format to a step of the shared cycle in the base class.
 * Each class supplies the network's format object and its subscriptions, and its handlers mostly
 * forward to HoldAd, FailLoad, FailDisplay or ReloadFrom. Handlers receive only the unit's own
 * ads, because Listen has compared the identifier before calling them. What varies is the effect
 * on the clock and what is reported.
 */
#pragma once

// The mediation network's three full-screen formats: what each does on each notification.
#include "ads/units/mediated_full_screen_ad.h"

namespace KestrumPlugin {

/// Leaves the game clock alone, and reports nothing but its revenue, to analytics alone.
class MediatedAppOpenAd : public MediatedFullScreenAd {
protected:
    using MediatedFullScreenAd::MediatedFullScreenAd;

    services::FullScreenFormat& Format() const override { return Network().AppOpen(); }
    void SubscribeToAdLoadEvents() override;
    void SubscribeToPersistentEvents() override;
    // The base class still calls this from ShowAd and ReloadFrom; the empty body is what keeps
    // both from touching the clock.
    void SetTimeScale(float /*scale*/) const override {}

    void OnAppOpenAdLoadedEvent(Info info) { HoldAd(info); }
    void OnAppOpenAdLoadFailedEvent(Text id, Text error) { FailLoad(id, error); }
    void OnAppOpenAdFailedToDisplayEvent(Text id, Text error) { FailDisplay(id, error); }
    void OnAppOpenAdClickedEvent(Info) {}
    // A close returns to index 0 whichever identifier had filled, so a unit that loaded at index 2
    // tries 0 and 1 again first.
    void OnAppOpenAdHiddenEvent(Info) { ReloadFrom(0); }
    void OnAppOpenAdRevenuePaidEvent(Info info) { ReportRevenueToAnalytics(info); }
};

// Slows the clock while its ad is up, counts an impression on display, and sends revenue to both
// analytics and attribution.
class MediatedInterstitialAd : public MediatedFullScreenAd {
protected:
    using MediatedFullScreenAd::MediatedFullScreenAd;

    services::FullScreenFormat& Format() const override { return Network().Interstitial(); }
    void SubscribeToAdLoadEvents() override;
    void SubscribeToPersistentEvents() override;

    void OnInterstitialLoadedEvent(Info info) { HoldAd(info); }
    void OnInterstitialLoadFailedEvent(Text id, Text error) { FailLoad(id, error); }
    void OnInterstitialClickedEvent(Info) {}
    void OnInterstitialRevenueEvent(Info info) { ReportRevenue(info, AdType::Interstitial); }
    void OnInterstitialHiddenEvent(Info) { ReloadFrom(0); }
    void OnInterstitialAdFailedToDisplayEvent(Text id, Text error) { FailDisplay(id, error); }
    void OnInterstitialDisplayedEvent(Info) { ReportImpression(); }
};

// Acts like the interstitial, with the reward step added between display and close.
class MediatedRewardedAd : public MediatedFullScreenAd {
protected:
    using MediatedFullScreenAd::MediatedFullScreenAd;

    services::FullScreenFormat& Format() const override { return Network().Rewarded(); }
    void SubscribeToAdLoadEvents() override;
    void SubscribeToPersistentEvents() override;

    // Virtual, and connected through a member pointer, so an override in a derived class is the
    // one that runs. Such an override has to call HoldAd, or AdReady stays unset and the load
    // handlers stay connected.
    virtual void OnRewardedAdLoadedEvent(Info info) { HoldAd(info); }
    void OnRewardedAdLoadFailedEvent(Text id, Text error) { FailLoad(id, error); }
    virtual void OnRewardedAdDisplayedEvent(Info) { ReportImpression(); }
    void OnRewardedAdClickedEvent(Info) {}
    void OnRewardedAdRevenuePaidEvent(Info info) { ReportRevenue(info, AdType::RewardedVideo); }
    void OnRewardedAdHiddenEvent(Info) { ReloadFrom(0); }
    void OnRewardedAdFailedToDisplayEvent(Text id, Text error) { FailDisplay(id, error); }
    /// The reward is paid while the clock is still slow.
    void OnRewardedAdReceivedRewardEvent(Info);
};

}  // namespace KestrumPlugin
