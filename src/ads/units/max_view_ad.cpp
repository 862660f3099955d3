#include "ads/units/max_view_ad.h"

#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"

namespace KestrumPlugin {

using services::AdInfo;

void MaxViewAd::LoadAd() {
    if (RefusesToLoad()) return;
    if (!HasIdToTry()) return LogAbout("No more {0} {1} {2} IDs to try.");
    CurrAdId = adIds[Priority];
    LogAbout(messages_.requesting, CurrAdId);
    SubscribeToAdLoadEvents();
    SubscribeToPersistentBannerEvents();
    Format().Create(CurrAdId, Position());
}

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
    UnsubscribeFromAllEvents();
    Format().Destroy(CurrAdId);
    AdReady = false;
}

services::ViewFormat& MaxViewAd::Format() const {
    services::Mediation& network = services::Mediation::Get();
    return type_ == AdType::MREC ? network.MRec() : network.Banner();
}

void MaxViewAd::SubscribeToAdLoadEvents() {
    Format().loaded.Connect(this, &MaxViewAd::OnBannerAdLoadedEvent);
    Format().loadFailed.Connect(this, &MaxViewAd::OnBannerAdLoadFailedEvent);
}

void MaxViewAd::UnsubscribeFromAdLoadEvents() {
    Format().loaded.DisconnectAll(this);
    Format().loadFailed.DisconnectAll(this);
}

void MaxViewAd::SubscribeToPersistentBannerEvents() {
    Format().clicked.Connect(this, &MaxViewAd::OnBannerAdClickedEvent);
    Format().revenuePaid.Connect(this, &MaxViewAd::OnBannerAdRevenuePaidEvent);
    Format().expanded.Connect(this, &MaxViewAd::OnBannerAdExpandedEvent);
    Format().collapsed.Connect(this, &MaxViewAd::OnBannerAdCollapsedEvent);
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

void MaxViewAd::OnBannerAdLoadedEvent(const AdInfo& info) {
    LogAbout(messages_.loaded, info.adUnitId);
    AdReady = true;
    UnsubscribeFromAdLoadEvents();
    AfterLoaded();
}

void MaxViewAd::OnBannerAdLoadFailedEvent(const std::string& id, const std::string& error) {
    UnsubscribeFromAllEvents();
    AdReady = false;
    ++Priority;
    Log(engine::Format("Failed to load {0} {1} : {2}, Error: {3}", NameOf(mediationNetwork), NameOf(adType),
                       id, error));
    LoadAgainSoon();
}

void MaxViewAd::OnBannerAdRevenuePaidEvent(const AdInfo& info) {
    FirebaseSetup::Instance().LogAdImpressionForAppLovinMax(info.adUnitId, info);
    SolarEngineSetup::Instance().LogAdImpressionForMax(info, type_);
}

}  // namespace KestrumPlugin
