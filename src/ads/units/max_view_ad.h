#pragma once

#include "ads/abstract_ad.h"
#include "services/mediation.h"

namespace KestrumPlugin {

/// A banner or a medium rectangle of the mediation network, which keeps the view and knows it by its
/// identifier. It stops loading after the last identifier has failed.
class MaxViewAd : public AbstractAd {
public:
    void LoadAd() override;
    void ShowAd() override;
    void HideAd() override;
    void DestroyAd() override;

protected:
    /// {3} is the identifier. An empty one is not logged.
    struct Messages {
        std::string_view requesting;
        std::string_view loaded;
        std::string_view hiding;
        std::string_view destroying;
    };

    MaxViewAd(const AdUnitKind& kind, const Messages& messages)
        : AbstractAd(kind), type_(kind.type), messages_(messages) {}

    void OnDestroy() override { UnsubscribeFromAllEvents(); }
    virtual services::AdPosition Position() const = 0;
    virtual void AfterLoaded() = 0;

private:
    services::ViewFormat& Format() const;

    void SubscribeToAdLoadEvents();
    void UnsubscribeFromAdLoadEvents();
    void SubscribeToPersistentBannerEvents();
    void UnsubscribeFromPersistentBannerEvents();
    void UnsubscribeFromAllEvents();

    // A format has one unit, so these need not ask whose ad it is.
    void OnBannerAdLoadedEvent(const services::AdInfo& info);
    void OnBannerAdLoadFailedEvent(const std::string& id, const std::string& error);
    void OnBannerAdRevenuePaidEvent(const services::AdInfo& info);
    void OnBannerAdClickedEvent(const services::AdInfo& /*info*/) {}
    void OnBannerAdExpandedEvent(const services::AdInfo& /*info*/) {}
    void OnBannerAdCollapsedEvent(const services::AdInfo& /*info*/) {}

    AdType type_;
    Messages messages_;
};

}  // namespace KestrumPlugin
