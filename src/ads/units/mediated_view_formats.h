/*
 * Defines the two view formats as thin layers over the shared view cycle. Each supplies its format
 * and position, forwards load failures to FailLoad, and reports revenue under its own ad type.
 * They differ in their defaults: the banner shows itself at the bottom, while the rectangle sits
 * at the top and is hidden once loaded.
 */
#pragma once

// The mediation network's banner and medium rectangle: what each does on each notification.
#include "ads/units/mediated_view_ad.h"

namespace KestrumPlugin {

class MaxBanner : public MediatedViewAd {
public:
    // Read when LoadAd creates the view; changing it afterwards does not move a view that already
    // exists.
    services::AdPosition bannerPosition = services::AdPosition::Bottom;
    // When set, a loaded banner is shown at once. When clear, the load handler neither shows nor
    // hides it.
    bool selfShowOnLoad = true;

    MaxBanner();

private:
    services::ViewFormat& Format() const override { return Network().Banner(); }
    services::AdPosition Position() const override { return bannerPosition; }
    void SubscribeToAdLoadEvents() override;
    void SubscribeToPersistentBannerEvents() override;

    void OnBannerAdLoadedEvent(Info info);
    void OnBannerAdLoadFailedEvent(Text id, Text error) { FailLoad(id, error); }
    void OnBannerAdClickedEvent(Info) {}
    void OnBannerAdRevenuePaidEvent(Info info) { ReportRevenue(info, AdType::Banner); }
    void OnBannerAdExpandedEvent(Info) {}
    void OnBannerAdCollapsedEvent(Info) {}
};

class MaxMRec : public MediatedViewAd {
public:
    services::AdPosition adViewPosition = services::AdPosition::Top;
    /// When set, a loaded ad is left as the network presents it; otherwise it is hidden.
    bool selfShowOnLoad = false;

    MaxMRec();

private:
    services::ViewFormat& Format() const override { return Network().MRec(); }
    services::AdPosition Position() const override { return adViewPosition; }
    void SubscribeToAdLoadEvents() override;
    void SubscribeToPersistentBannerEvents() override;

    void OnMrecAdLoadedEvent(Info info);
    void OnMrecAdLoadFailedEvent(Text id, Text error) { FailLoad(id, error); }
    void OnMrecAdClickedEvent(Info) {}
    void OnMrecAdRevenuePaidEvent(Info info) { ReportRevenue(info, AdType::MREC); }
    void OnMrecAdExpandedEvent(Info) {}
    void OnMrecAdCollapsedEvent(Info) {}
};

}  // namespace KestrumPlugin
