/*
 * Serves the show requests from the units that the start-up has filed. A full-screen request goes
 * through CallShow for the high priority and, if that did not show, for the low one. Banner and
 * medium rectangle commands go through Command to the units of both networks. A rewarded request
 * also leaves a callback, which the completed and not-completed events later run or drop.
 */
#include "ads/abstract_ad.h"
#include "ads/hybrid_ad_manager.h"
#include "engine/base/log.h"

namespace KestrumPlugin {

bool HybridAdManager::IsRewardedReady() const {
    for (const AdPriority priority : {AdPriority::Hi, AdPriority::Lo}) {
        if (const AbstractAd* unit = Find(RewardedDictionary, priority)) return unit->AdReady;
    }
    return false;
}

void HybridAdManager::ShowRewarded(RewardedAdCompletedCallBackDelegate rewardedAdCompletedCallBackDelegate) {
    // Stored before any unit is asked to show, so that it is in place whenever the completed event
    // arrives.
    _rewardedAdCompletedCallBackDelegate = std::move(rewardedAdCompletedCallBackDelegate);
    if (CallShowRewardedHi()) return Log("Rewarded Hi Show Called.");
    if (CallShowRewardedLo()) return Log("Rewarded Lo Show Called.");
    Log("No Rewarded Found and Called.");
    // Dropped, so that the reward of some later video cannot run the callback of a request that
    // showed nothing.
    _rewardedAdCompletedCallBackDelegate = {};
}

void HybridAdManager::ShowSplash() {
    if (CallShowSplashHi()) return Log("Splash Hi Show Called.");
    Log(CallShowSplashLo() ? "Splash Show Called." : "No Splash Found and Called.");
}

void HybridAdManager::ShowInterstitial() {
    if (!AreBothNetworksUp()) return;
    if (CallShowInterstitialHi()) return Log("Interstitial Hi Show Called.");
    Log(CallShowInterstitialLo() ? "Interstitial Show Called." : "No Interstitial Found and Called.");
}

// True means that the unit was asked to show, not that an ad appeared. With an idle Hi and a ready
// Lo, the first call starts a load on Hi and answers false, and the caller's second call shows Lo.
bool HybridAdManager::CallShow(const UnitsByPriority& units, std::string_view format, AdPriority priority) {
    AbstractAd* unit = Find(units, priority);
    if (unit && unit->AdReady) {
        unit->ShowAd();
        return true;
    }
    if (unit && !unit->LoadingCycleRunning) {
        Log(engine::Format("{} {} Load Called from Show.LoadingCycleRunning Status : False", format,
                           NameOf(priority)));
        unit->LoadAd();
    } else if (!unit && &units != &RewardedDictionary) {
        Log(engine::Format("No {} {} Found In Dictionary ", format, NameOf(priority)));
    }
    return false;
}

void HybridAdManager::HandleBanner(BannerFunctionToExecute bannerFunctionToExecute) {
    Command(BannersDictionary, bannerFunctionToExecute);
}

void HybridAdManager::HandleMRec(BannerFunctionToExecute bannerFunctionToExecute) {
    Command(MRecDictionary, bannerFunctionToExecute);
}

void HybridAdManager::Command(const UnitsByNetwork& units, BannerFunctionToExecute command) {
    if (!AreBothNetworksUp()) return;
    for (const MediationNetwork network : {MediationNetwork::AppLovinMax, MediationNetwork::Admob}) {
        if (command == BannerFunctionToExecute::Show) Call(units, network, &AbstractAd::ShowAd);
        if (command == BannerFunctionToExecute::Hide) Call(units, network, &AbstractAd::HideAd);
        if (command == BannerFunctionToExecute::Destroy) Call(units, network, &AbstractAd::DestroyAd);
    }
}

void HybridAdManager::RewardedVideoCompleted(const RewardedVideoCompletedEvent& /*event*/) {
    // Taken out first, so that a callback which asks for another video keeps that one's reward.
    const RewardedAdCompletedCallBackDelegate pending =
        std::exchange(_rewardedAdCompletedCallBackDelegate, {});
    OnRewardedVideoCompleted();
    pending();
}

void HybridAdManager::RewardedVideoNotCompleted(const RewardedVideoNotCompletedEvent& /*event*/) {
    // An unpaid video uses up its request, so the callback must not wait for the next one.
    _rewardedAdCompletedCallBackDelegate = {};
}

void HybridAdManager::Log(std::string_view message) const {
    if (debug) engine::Log("{}", message);
}

}  // namespace KestrumPlugin
