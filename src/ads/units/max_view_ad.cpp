/*
 * Keeps a banner-like view on the network through its identifier: LoadAd creates it, and showing,
 * hiding and destroying pass CurrAdId back. A failed load moves Priority on by one and schedules
 * another attempt until no identifier is left.
 */
#include "ads/units/max_view_ad.h"

namespace KestrumPlugin {

void MaxViewAd::LoadAd() {
    if (RefusesToLoad()) return;
    if (!HasIdToTry()) return LogAbout("No more {0} {1} {2} IDs to try.");
    CurrAdId = adIds[Priority];
    LogAbout(messages_.requesting, CurrAdId);
    SubscribeToAdLoadEvents();
    SubscribeToPersistentBannerEvents();
    Format().Create(CurrAdId, Position());
}

// Needs isInit but not AdReady, unlike hiding and destroying, so it can reach the network before a
// load has been confirmed.
void MaxViewAd::ShowAd() {
    if (!isInit) return LogAbout("{0} {1} Show Called But Returned.");
    Format().Show(CurrAdId);
    LogAbout("Showing {0} {1} {2} ad.");
}

void MaxViewAd::HideAd() {
    if (!isInit || !AdReady) return LogAbout("Hiding {0} {1} {2} ad Failed Because it is Not Initialized.");
    LogAbout(messages_.hiding);
    Format().Hide(CurrAdId);
}

void MaxViewAd::DestroyAd() {
    if (!isInit || !AdReady)
        return LogAbout("Destroying {0} {1} {2} ad Failed Because it is Not Initialized.");
    LogAbout(messages_.destroying);
    // Handlers are disconnected before the view is destroyed, so nothing raised by Destroy reaches
    // this unit.
    UnsubscribeFromAllEvents();
    Format().Destroy(CurrAdId);
    AdReady = false;
}

void MaxViewAd::UnsubscribeFromAdLoadEvents() {
    Format().loaded.DisconnectAll(this);
    Format().loadFailed.DisconnectAll(this);
}

void MaxViewAd::UnsubscribeFromPersistentBannerEvents() {
    services::ViewFormat& format = Format();
    for (auto* notification : {&format.clicked, &format.revenuePaid, &format.expanded, &format.collapsed}) {
        notification->DisconnectAll(this);
    }
}

void MaxViewAd::UnsubscribeFromAllEvents() {
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentBannerEvents();
}

void MaxViewAd::HoldAd(Info info) {
    LogAbout(messages_.loaded, info.adUnitId);
    AdReady = true;
    UnsubscribeFromAdLoadEvents();
}

void MaxViewAd::FailLoad(Text id, Text error) {
    UnsubscribeFromAllEvents();
    AdReady = false;
    // Priority does not wrap. With two identifiers, failures at 0 and 1 leave it at 2, and the
    // next LoadAd stops there.
    ++Priority;
    Log(engine::Format("Failed to load {0} {1} : {2}, Error: {3}", NameOf(mediationNetwork), NameOf(adType),
                       id, error));
    LoadAgainSoon();
}

}  // namespace KestrumPlugin
