#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/ad_identity.h"
#include "core/events/events.h"
#include "core/singelton.h"
#include "services/second_network.h"

namespace KestrumPlugin {

class AbstractAd;

enum class BannerFunctionToExecute { Show = 0, Hide = 1, Destroy = 2 };

/// The one door to the ads. It starts both networks, loads their units, and serves each full-screen request
/// from the high-priority unit if that holds an ad, else from the low-priority one.
class HybridAdManager : public Singelton<HybridAdManager> {
public:
    using RewardedAdCompletedCallBackDelegate = engine::Callback<>;

    bool debug = false;
    /// Runs on every reward, before the pending callback.
    engine::Callback<> OnRewardedVideoCompleted;
    /// The next return to the foreground clears this instead of asking for an app-open ad.
    bool IsAppInBackgroundForShowingAds = false;
    std::vector<engine::Ref<AbstractAd>> allAds;
    std::vector<std::string> testDeviceIds;

    /// Builds the registry and starts whichever network has not answered yet.
    void InitializeHybridAdManager();
    bool IsInit() const { return isInit; }
    bool IsAppLovinInit() const { return isInit && isInitAppLovinMax; }
    bool IsAdMobInit() const { return isInit && isInitAdmob; }

    /// Where there is a high-priority unit, it alone decides.
    bool IsRewardedReady() const;
    /// The callback runs at most once, when the video pays, and replaces any that was still pending.
    void ShowRewarded(RewardedAdCompletedCallBackDelegate rewardedAdCompletedCallBackDelegate);
    void ShowSplash();
    /// These three do nothing, and keep nothing for later, until both networks are initialised.
    void ShowInterstitial();
    void HandleBanner(BannerFunctionToExecute bannerFunctionToExecute);
    void HandleMRec(BannerFunctionToExecute bannerFunctionToExecute);

    /// For authoring: takes `allAds` from the units at and below this object, and files them.
    void RefreshReferences();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class Key>
    using Units = std::map<Key, engine::Ref<AbstractAd>>;
    using UnitsByNetwork = Units<MediationNetwork>;
    using UnitsByPriority = Units<AdPriority>;

    template <class Key>
    static AbstractAd* Find(const Units<Key>& units, Key key) {
        return units.contains(key) ? units.at(key).Get() : nullptr;
    }
    /// Does nothing when no unit is filed under the key.
    template <class Key, class Operation>
    static void Call(const Units<Key>& units, Key key, Operation operation) {
        if (AbstractAd* unit = Find(units, key)) std::invoke(operation, unit);
    }

    // Starting up.
    void InitializeAllAds();
    void File(AbstractAd& unit);
    void InitAdMob();
    void InitAppLovinMax();
    void OnSecondNetworkInitialised(const services::SecondNetwork::Status& status);
    void OnMediationInitialised(bool succeeded);
    engine::Routine LoadAdsAdMobAds();
    engine::Routine LoadAppLovinMaxAds();
    engine::Routine LoadNextScene(bool byPassLoadingTime);
    void OnAppStateChanged(services::AppState state);

    // Showing. A show step answers whether it asked its unit to show; an idle unit is asked to load instead.
    bool CallShowSplashHi() { return CallShow(SplashDictionary, "Splash", AdPriority::Hi); }
    bool CallShowSplashLo() { return CallShow(SplashDictionary, "Splash", AdPriority::Lo); }
    bool CallShowInterstitialHi() { return CallShow(InterstitialDictionary, "Interstitial", AdPriority::Hi); }
    bool CallShowInterstitialLo() { return CallShow(InterstitialDictionary, "Interstitial", AdPriority::Lo); }
    bool CallShowRewardedHi() { return CallShow(RewardedDictionary, "Rewarded", AdPriority::Hi); }
    bool CallShowRewardedLo() { return CallShow(RewardedDictionary, "Rewarded", AdPriority::Lo); }
    bool CallShow(const UnitsByPriority& units, std::string_view format, AdPriority priority);
    void Command(const UnitsByNetwork& units, BannerFunctionToExecute command);
    bool AreBothNetworksUp() const { return isInitAdmob && isInitAppLovinMax; }
    void RewardedVideoCompleted(const RewardedVideoCompletedEvent& event);
    void RewardedVideoNotCompleted(const RewardedVideoNotCompletedEvent& event);
    void Log(std::string_view message) const;

    bool isInit = false;
    bool isInitAppLovinMax = false;
    bool isInitAdmob = false;
    /// A duplicate that destroys itself must not take the real manager's listener with it.
    bool isListeningToAppState_ = false;
    float _nextSceneLoadingTime = 5;
    RewardedAdCompletedCallBackDelegate _rewardedAdCompletedCallBackDelegate;
    UnitsByNetwork BannersDictionary;
    UnitsByNetwork MRecDictionary;
    UnitsByPriority InterstitialDictionary;
    UnitsByPriority RewardedDictionary;
    UnitsByPriority SplashDictionary;
};

}  // namespace KestrumPlugin
