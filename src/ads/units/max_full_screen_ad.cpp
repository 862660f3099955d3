/*
 * Runs one full-screen unit through loading, showing and reloading, with the format picked at run
 * time from the unit's type. LoadAd requests the identifier at Priority and the rest is driven by
 * notifications: a load marks the ad ready, a failure moves to the next identifier, and a close
 * starts again from the first. Both failures and closes end in ReloadFrom, which drops the
 * persistent subscriptions that LoadAd makes anew. Handlers that act on an ad first check that its
 * identifier belongs to this unit.
 */
#include "ads/units/max_full_screen_ad.h"

#include "core/events/events.h"
#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"
#include "engine/scene/clock.h"

namespace KestrumPlugin {

using services::AdInfo;

void MaxFullScreenAd::LoadAd() {
    if (RefusesToLoad()) return;
    if (!HasIdToTry()) {
        // The cycle ends here without another retry. With three identifiers, failures at 0, 1 and
        // 2 leave Priority at 3, past the end of the list.
        LoadingCycleRunning = false;
        return LogAbout("No more {0} {1} {2} IDs to try.");
    }
    CurrAdId = adIds[Priority];
    LogAbout(messages_.requesting, CurrAdId);
    // Both groups are connected before the request goes out, so a notification raised during Load
    // still finds its handler.
    SubscribeToAdLoadEvents();
    SubscribeToPersistentEvents();
    Format().Load(CurrAdId);
}

void MaxFullScreenAd::ShowAd() {
    if (!enableThisAd) return LogAbout(messages_.disabled);
    // Readiness is asked of the network for the current identifier, not read from AdReady. When it
    // says no, the clock is not slowed.
    if (!Format().IsReady(CurrAdId)) return;
    Format().Show(CurrAdId);
    SetTimeScale(kSlowedTimeScale);
}

void MaxFullScreenAd::OnDestroy() {
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentEvents();
}

void MaxFullScreenAd::SetTimeScale(float scale) const {
    if (!IsAppOpen()) engine::Clock::Get().timeScale = scale;
}

// Any type that is neither app-open nor interstitial gets the rewarded format.
services::FullScreenFormat& MaxFullScreenAd::Format() const {
    services::Mediation& network = services::Mediation::Get();
    if (IsAppOpen()) return network.AppOpen();
    return type_ == AdType::Interstitial ? network.Interstitial() : network.Rewarded();
}

// Searches the whole list and not just CurrAdId, so a notification about an identifier tried
// earlier is still accepted.
bool MaxFullScreenAd::IsMine(const std::string& id) const {
    return std::ranges::count(adIds, id) > 0;
}

void MaxFullScreenAd::SubscribeToAdLoadEvents() {
    Format().loaded.Connect(this, &MaxFullScreenAd::OnAdLoadedEvent);
    Format().loadFailed.Connect(this, &MaxFullScreenAd::OnAdLoadFailedEvent);
}

void MaxFullScreenAd::UnsubscribeFromAdLoadEvents() {
    Format().loaded.DisconnectAll(this);
    Format().loadFailed.DisconnectAll(this);
}

void MaxFullScreenAd::SubscribeToPersistentEvents() {
    services::FullScreenFormat& format = Format();
    if (!IsAppOpen()) format.displayed.Connect(this, &MaxFullScreenAd::OnAdDisplayedEvent);
    format.clicked.Connect(this, &MaxFullScreenAd::OnAdClickedEvent);
    format.revenuePaid.Connect(this, &MaxFullScreenAd::OnAdRevenuePaidEvent);
    format.hidden.Connect(this, &MaxFullScreenAd::OnAdHiddenEvent);
    format.displayFailed.Connect(this, &MaxFullScreenAd::OnAdFailedToDisplayEvent);
    if (type_ != AdType::RewardedVideo) return;
    format.rewardReceived.Connect(this, &MaxFullScreenAd::OnRewardedAdReceivedRewardEvent);
}

void MaxFullScreenAd::UnsubscribeFromPersistentEvents() {
    services::FullScreenFormat& format = Format();
    for (auto* notification :
         {&format.displayed, &format.clicked, &format.revenuePaid, &format.hidden, &format.rewardReceived}) {
        notification->DisconnectAll(this);
    }
    // Disconnected apart from the loop because its handler takes an identifier and an error, so
    // the signal's type differs from the others in the list.
    format.displayFailed.DisconnectAll(this);
}

void MaxFullScreenAd::OnAdLoadedEvent(const AdInfo& info) {
    if (!IsMine(info.adUnitId)) return;
    LogAbout(messages_.loaded, info.adUnitId);
    AdReady = true;
    LoadingCycleRunning = false;
    // The hook runs with AdReady already set and the load subscriptions still connected.
    AfterLoaded();
    UnsubscribeFromAdLoadEvents();
}

void MaxFullScreenAd::OnAdLoadFailedEvent(const std::string& id, const std::string& error) {
    Fail("Failed to load {0} {1} {2} ad: {3}, Error: {4}", id, error);
}

void MaxFullScreenAd::OnAdDisplayedEvent(const AdInfo& info) {
    if (!IsMine(info.adUnitId)) return;
    FirebaseSetup::Instance().LogEvent("Inter_Rewarded_Impression");
    FirebaseSetup::Instance().LogEvent("AppOpen_Inter_Rewarded_Impression");
    AfterDisplayed();
}

// A failed display uses up the identifier just as a failed load does: at Priority 1 the next
// request is for index 2, not 1 again.
void MaxFullScreenAd::OnAdFailedToDisplayEvent(const std::string& id, const std::string& error) {
    Fail("Failed to display {0} {1} {2} ad: {3}, Error: {4}", id, error);
}

void MaxFullScreenAd::OnAdHiddenEvent(const AdInfo& info) {
    if (IsMine(info.adUnitId)) ReloadFrom(0);
}

void MaxFullScreenAd::OnAdRevenuePaidEvent(const AdInfo& info) {
    if (!IsMine(info.adUnitId)) return;
    FirebaseSetup::Instance().LogAdImpressionForAppLovinMax(info.adUnitId, info);
    if (!IsAppOpen()) SolarEngineSetup::Instance().LogAdImpressionForMax(info, type_);
}

void MaxFullScreenAd::OnRewardedAdReceivedRewardEvent(const AdInfo& info) {
    if (!IsMine(info.adUnitId)) return;
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    SetTimeScale(1);
}

void MaxFullScreenAd::Fail(std::string_view message, const std::string& id, const std::string& error) {
    if (!IsMine(id)) return;
    LogAbout(message, id, error);
    UnsubscribeFromAdLoadEvents();
    ReloadFrom(Priority + 1);
}

// The common way back to loading. The persistent handlers must go first, since LoadAd connects
// them again. The time scale returns to 1 here, which ends the slowdown begun by ShowAd whether
// the ad was closed or failed to display.
void MaxFullScreenAd::ReloadFrom(int index) {
    UnsubscribeFromPersistentEvents();
    AdReady = false;
    LoadingCycleRunning = true;
    Priority = index;
    SetTimeScale(1);
    LoadAgainSoon();
}

}  // namespace KestrumPlugin
