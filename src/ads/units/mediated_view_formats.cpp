/*
 * Connects the banner and medium rectangle to their handlers and decides what happens once a view
 * has loaded. The handlers are connected directly, without a check of the identifier. The base
 * class disconnects both groups after a failed load, before the next attempt connects them again.
 */
#include "ads/units/mediated_view_formats.h"

namespace KestrumPlugin {

void MaxBanner::SubscribeToAdLoadEvents() {
    Format().loaded.Connect(this, &MaxBanner::OnBannerAdLoadedEvent);
    Format().loadFailed.Connect(this, &MaxBanner::OnBannerAdLoadFailedEvent);
}

void MaxBanner::SubscribeToPersistentBannerEvents() {
    Format().clicked.Connect(this, &MaxBanner::OnBannerAdClickedEvent);
    Format().revenuePaid.Connect(this, &MaxBanner::OnBannerAdRevenuePaidEvent);
    Format().expanded.Connect(this, &MaxBanner::OnBannerAdExpandedEvent);
    Format().collapsed.Connect(this, &MaxBanner::OnBannerAdCollapsedEvent);
}

void MaxBanner::OnBannerAdLoadedEvent(Info info) {
    HoldAd(info);
    if (selfShowOnLoad) ShowAd();
}

void MaxMRec::SubscribeToAdLoadEvents() {
    Format().loaded.Connect(this, &MaxMRec::OnMrecAdLoadedEvent);
    Format().loadFailed.Connect(this, &MaxMRec::OnMrecAdLoadFailedEvent);
}

void MaxMRec::SubscribeToPersistentBannerEvents() {
    Format().clicked.Connect(this, &MaxMRec::OnMrecAdClickedEvent);
    Format().revenuePaid.Connect(this, &MaxMRec::OnMrecAdRevenuePaidEvent);
    Format().expanded.Connect(this, &MaxMRec::OnMrecAdExpandedEvent);
    Format().collapsed.Connect(this, &MaxMRec::OnMrecAdCollapsedEvent);
}

// HoldAd has to come first: HideAd refuses to act until AdReady is set, and the view would stay as
// the network presents it.
void MaxMRec::OnMrecAdLoadedEvent(Info info) {
    HoldAd(info);
    if (!selfShowOnLoad) HideAd();
}

}  // namespace KestrumPlugin
