// The registry and the start-up. Showing is in hybrid_ad_manager_showing.cpp.
#include "ads/hybrid_ad_manager.h"

#include "ads/abstract_ad.h"
#include "core/internet_checker.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "services/mediation.h"
#include "services/on_main_thread.h"

namespace KestrumPlugin {
namespace {

using engine::Routine;
using engine::Wait;
using services::AppState;
using services::Mediation;
using services::SecondNetwork;

// The fixed part of the start-up wait, in seconds; LoadNextScene adds the remotely configured time
// to it.
constexpr float kSecondsForFirstLoads = 3;
constexpr float kShortPause = 0.1f;

}  // namespace

// Listens for app state before testing the connection, so an offline start hears the changes too.
// Offline, no unit is filed and no network started here, and LoadNextScene raises its event
// without waiting.
void HybridAdManager::OnStart() {
    SecondNetwork::Get().SetAppStateListener(
        services::OnMainThread(this, &HybridAdManager::OnAppStateChanged));
    isListeningToAppState_ = true;
    const bool isOnline = InternetChecker::Instance().IsInternetAvailable();
    if (isOnline) InitializeHybridAdManager();
    StartRoutine(LoadNextScene(!isOnline));
}

void HybridAdManager::OnDestroy() {
    if (isListeningToAppState_) SecondNetwork::Get().SetAppStateListener({});
    EventManager::RemoveListener(this, &HybridAdManager::RewardedVideoCompleted);
    EventManager::RemoveListener(this, &HybridAdManager::RewardedVideoNotCompleted);
}

// The units must be filed before the networks start, because each network's answer starts a
// routine that looks its units up in the dictionaries and skips a key that has none.
void HybridAdManager::InitializeHybridAdManager() {
    InitializeAllAds();
    InitAdMob();
    InitAppLovinMax();
}

void HybridAdManager::InitializeAllAds() {
    if (isInit) return;
    // Walks backwards so that the first unit in the list wins a shared key, since File overwrites.
    // With Admob banners at positions 0 and 3, the one at 3 is filed first and the one at 0 then
    // replaces it.
    for (auto unit = allAds.rbegin(); unit != allAds.rend(); ++unit) {
        (*unit)->InitializeAd();
        File(**unit);
    }
    isInit = true;
}

void HybridAdManager::RefreshReferences() {
    const std::vector<AbstractAd*> units = Object().GetAllInChildren<AbstractAd>();
    allAds.assign(units.begin(), units.end());
    BannersDictionary.clear();
    MRecDictionary.clear();
    for (auto unit = allAds.rbegin(); unit != allAds.rend(); ++unit) File(**unit);
}

// Banners and medium rectangles are keyed by network, full-screen units by priority alone. A unit
// of another type, such as Native, is initialised but not filed, so no request reaches it.
void HybridAdManager::File(AbstractAd& unit) {
    if (unit.adType == AdType::RewardedVideo) RewardedDictionary[unit.adPriority] = unit;
    if (unit.adType == AdType::Splash) SplashDictionary[unit.adPriority] = unit;
    if (unit.adType == AdType::Interstitial) InterstitialDictionary[unit.adPriority] = unit;
    if (unit.adType == AdType::Banner) BannersDictionary[unit.mediationNetwork] = unit;
    if (unit.adType == AdType::MREC) MRecDictionary[unit.mediationNetwork] = unit;
}

void HybridAdManager::InitAdMob() {
    // The flag is set only by a successful answer, so a later call can try again after a failure.
    if (isInitAdmob) return;
    SecondNetwork::Get().Initialise(
        services::OnMainThread(this, &HybridAdManager::OnSecondNetworkInitialised));
}

void HybridAdManager::OnSecondNetworkInitialised(const SecondNetwork::Status& status) {
    if (!status) return engine::LogError("The second ad network's initialisation failed.");
    // An adapter that is not ready is only logged; the network still counts as initialised.
    for (const auto& [adapter, isReady] : *status) {
        engine::Log("Adapter: {}{}", adapter, isReady ? " is initialized." : " not ready.");
    }
    isInitAdmob = true;
    StartRoutine(LoadAdsAdMobAds());
    engine::Log("Ad Manager Init Completed.Now Starting To Load AdMob Ads");
}

void HybridAdManager::InitAppLovinMax() {
    if (isInitAppLovinMax) return;
    Mediation::Get().initialised.Connect(this, &HybridAdManager::OnMediationInitialised);
    Mediation::Get().SetTestDevices(testDeviceIds);
    Mediation::Get().Initialise();
}

void HybridAdManager::OnMediationInitialised(bool succeeded) {
    // On failure the flag stays false, so interstitial, banner and medium rectangle requests
    // remain refused.
    if (!succeeded) return;
    engine::Log("Ad Manager Init Completed.Now Starting To Load AppLovinMax Ads");
    StartRoutine(LoadAppLovinMaxAds());
    isInitAppLovinMax = true;
}

Routine HybridAdManager::LoadAdsAdMobAds() {
    Call(BannersDictionary, MediationNetwork::Admob, &AbstractAd::LoadAd);
    Call(MRecDictionary, MediationNetwork::Admob, &AbstractAd::LoadAd);
    co_await engine::kNextFrame;
}

// Loads the interstitial and rewarded units whatever their network, as those dictionaries know
// only priorities. Splash units are in neither loading routine: CallShow asks an idle one to load
// when ShowSplash finds no ad in it.
Routine HybridAdManager::LoadAppLovinMaxAds() {
    Call(BannersDictionary, MediationNetwork::AppLovinMax, &AbstractAd::LoadAd);
    Call(MRecDictionary, MediationNetwork::AppLovinMax, &AbstractAd::LoadAd);
    Call(InterstitialDictionary, AdPriority::Hi, &AbstractAd::LoadAd);
    Call(InterstitialDictionary, AdPriority::Lo, &AbstractAd::LoadAd);
    co_await Wait{kShortPause};
    Call(RewardedDictionary, AdPriority::Hi, &AbstractAd::LoadAd);
    Call(RewardedDictionary, AdPriority::Lo, &AbstractAd::LoadAd);
    EventManager::AddListener(this, &HybridAdManager::RewardedVideoCompleted);
    EventManager::AddListener(this, &HybridAdManager::RewardedVideoNotCompleted);
    co_await engine::kNextFrame;
}

// Online, a remote value of 2 gives 3 + 2 + 0.1, so the event comes about 5.1 seconds after the
// start; with the default of 0 it is about 3.1. The splash is requested before the event, so
// listeners run after that request.
Routine HybridAdManager::LoadNextScene(bool byPassLoadingTime) {
    if (!byPassLoadingTime) {
        co_await Wait{kSecondsForFirstLoads};
        const std::int64_t seconds =
            RemoteConfig::Instance().GetRemoteConfigLong("Ad_Manager_Loading_Time", 0);
        _nextSceneLoadingTime = static_cast<float>(static_cast<std::int32_t>(seconds));
        co_await Wait{_nextSceneLoadingTime};
        ShowSplash();
        co_await Wait{kShortPause};
    }
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
}

void HybridAdManager::OnAppStateChanged(AppState state) {
    const bool isForeground = state == AppState::Foreground;
    Log(engine::Format("App State changed to : {}", isForeground ? "Foreground" : "Background"));
    // The order of the test matters: going to the background returns before the exchange and
    // leaves the flag set. With the flag true, Background keeps it, the next Foreground clears it
    // and shows no splash, and the Foreground after that schedules one.
    if (!isForeground || std::exchange(IsAppInBackgroundForShowingAds, false)) return;
    Log("Splash Called From OnAppStateChanged");
    CallLater(kShortPause, &HybridAdManager::ShowSplash);
}

}  // namespace KestrumPlugin
