/*
 * Creates, shows, hides and destroys a mediated view, which the network holds under CurrAdId.
 * Derived classes supply the format, the position and the subscriptions, and call back into HoldAd
 * or FailLoad when the load ends. After HoldAd the persistent handlers stay connected, until
 * DestroyAd or OnDestroy removes them.
 */
#include "ads/units/mediated_view_ad.h"

namespace KestrumPlugin {

void MediatedViewAd::LoadAd() {
    if (RefusesToLoad()) return;
    if (!HasIdToTry()) return LogAbout("No more {0} {1} {2} IDs to try.");
    CurrAdId = adIds[Priority];
    LogAbout(messages_.requesting, CurrAdId);
    SubscribeToAdLoadEvents();
    SubscribeToPersistentBannerEvents();
    // The position is read at this moment, so a later change to it takes effect with the next
    // creation.
    Format().Create(CurrAdId, Position());
}

void MediatedViewAd::ShowAd() {
    if (!isInit) return LogAbout("{0} {1} Show Called But Returned.");
    Format().Show(CurrAdId);
    LogAbout("Showing {0} {1} {2} ad.");
}

void MediatedViewAd::HideAd() {
    // AdReady is required as well as isInit, so a hide requested before the load completes is
    // logged and dropped, not remembered.
    if (!isInit || !AdReady) return LogAbout("Hiding {0} {1} {2} ad Failed Because it is Not Initialized.");
    LogAbout(messages_.hiding);
    Format().Hide(CurrAdId);
}

void MediatedViewAd::DestroyAd() {
    if (!isInit || !AdReady)
        return LogAbout("Destroying {0} {1} {2} ad Failed Because it is Not Initialized.");
    LogAbout(messages_.destroying);
    UnsubscribeFromAllEvents();
    Format().Destroy(CurrAdId);
    // Further hide and destroy calls are refused from here on. Priority is kept, so a later LoadAd
    // starts from the same identifier.
    AdReady = false;
}

void MediatedViewAd::UnsubscribeFromAdLoadEvents() {
    Format().loaded.DisconnectAll(this);
    Format().loadFailed.DisconnectAll(this);
}

void MediatedViewAd::UnsubscribeFromPersistentBannerEvents() {
    services::ViewFormat& format = Format();
    for (auto* notification : {&format.clicked, &format.revenuePaid, &format.expanded, &format.collapsed}) {
        notification->DisconnectAll(this);
    }
}

void MediatedViewAd::UnsubscribeFromAllEvents() {
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentBannerEvents();
}

void MediatedViewAd::HoldAd(Info info) {
    LogAbout(messages_.loaded, info.adUnitId);
    AdReady = true;
    UnsubscribeFromAdLoadEvents();
}

void MediatedViewAd::FailLoad(Text id, Text error) {
    // Both groups go, because the retry's LoadAd connects both again.
    UnsubscribeFromAllEvents();
    AdReady = false;
    ++Priority;
    Log(engine::Format("Failed to load {0} {1} : {2}, Error: {3}", NameOf(mediationNetwork), NameOf(adType),
                       id, error));
    LoadAgainSoon();
}

}  // namespace KestrumPlugin
