/*
 * Drives the shared cycle of a mediated full-screen unit, leaving the format and its subscriptions
 * to derived classes. LoadAd subscribes and requests one identifier; the derived handlers then
 * call HoldAd on success, or FailLoad and FailDisplay, which advance through TryNextId. ReloadFrom
 * is the single point that resets the state and schedules the next LoadAd.
 */
#include "ads/units/mediated_full_screen_ad.h"

#include "core/firebase_setup.h"
#include "engine/scene/clock.h"

namespace KestrumPlugin {

void MediatedFullScreenAd::LoadAd() {
    if (RefusesToLoad()) return;
    if (!HasIdToTry()) {
        LoadingCycleRunning = false;
        return LogAbout("No more {0} {1} {2} IDs to try.");
    }
    // Priority indexes the list directly, so the HasIdToTry check has to come first.
    CurrAdId = adIds[Priority];
    LogAbout(messages_.requesting, CurrAdId);
    SubscribeToAdLoadEvents();
    SubscribeToPersistentEvents();
    Format().Load(CurrAdId);
}

void MediatedFullScreenAd::ShowAd() {
    if (!enableThisAd) return LogAbout(messages_.disabled);
    if (!Format().IsReady(CurrAdId)) return;
    Format().Show(CurrAdId);
    // The slowdown lasts until ReloadFrom or a reward handler sets the scale back to 1.
    SetTimeScale(kSlowedTimeScale);
}

void MediatedFullScreenAd::OnDestroy() {
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentEvents();
}

void MediatedFullScreenAd::SetTimeScale(float scale) const {
    engine::Clock::Get().timeScale = scale;
}

void MediatedFullScreenAd::UnsubscribeFromAdLoadEvents() {
    Format().loaded.DisconnectAll(this);
    Format().loadFailed.DisconnectAll(this);
}

void MediatedFullScreenAd::UnsubscribeFromPersistentEvents() {
    services::FullScreenFormat& format = Format();
    for (auto* notification :
         {&format.displayed, &format.clicked, &format.revenuePaid, &format.hidden, &format.rewardReceived}) {
        notification->DisconnectAll(this);
    }
    // This signal carries two strings instead of ad information, so it cannot share the loop's
    // list of pointers.
    format.displayFailed.DisconnectAll(this);
}

void MediatedFullScreenAd::HoldAd(Info info) {
    LogAbout(messages_.loaded, info.adUnitId);
    AdReady = true;
    LoadingCycleRunning = false;
    UnsubscribeFromAdLoadEvents();
}

void MediatedFullScreenAd::FailLoad(Text id, Text error) {
    LogAbout("Failed to load {0} {1} {2} ad: {3}, Error: {4}", id, error);
    TryNextId();
}

void MediatedFullScreenAd::FailDisplay(Text id, Text error) {
    LogAbout("Failed to display {0} {1} {2} ad: {3}, Error: {4}", id, error);
    TryNextId();
}

// The load handlers are dropped here because ReloadFrom removes just the persistent ones; a close
// comes after HoldAd has already removed them.
void MediatedFullScreenAd::TryNextId() {
    UnsubscribeFromAdLoadEvents();
    ReloadFrom(Priority + 1);
}

void MediatedFullScreenAd::ReloadFrom(int index) {
    UnsubscribeFromPersistentEvents();
    AdReady = false;
    LoadingCycleRunning = true;
    // Failures pass Priority + 1 and closes pass 0. Nothing is checked against the list's length
    // here; LoadAd does that on the next attempt.
    Priority = index;
    SetTimeScale(1);
    LoadAgainSoon();
}

void MediatedFullScreenAd::ReportImpression() {
    FirebaseSetup::Instance().LogEvent("Inter_Rewarded_Impression");
    FirebaseSetup::Instance().LogEvent("AppOpen_Inter_Rewarded_Impression");
}

}  // namespace KestrumPlugin
