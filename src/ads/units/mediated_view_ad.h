#pragma once

#include "ads/units/mediated_ad.h"

namespace KestrumPlugin {

/// A banner or a medium rectangle of the mediation network, which keeps the view and knows it by its
/// identifier. It stops loading after the last identifier has failed.
class MediatedViewAd : public MediatedAd {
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

    MediatedViewAd(const AdUnitKind& kind, const Messages& messages)
        : MediatedAd(kind), messages_(messages) {}

    void OnDestroy() override { UnsubscribeFromAllEvents(); }
    virtual services::ViewFormat& Format() const = 0;
    virtual services::AdPosition Position() const = 0;
    /// A format has one unit, so its handlers need not ask whose ad it is.
    virtual void SubscribeToAdLoadEvents() = 0;
    virtual void SubscribeToPersistentBannerEvents() = 0;

    void HoldAd(Info info);
    void FailLoad(Text id, Text error);

private:
    void UnsubscribeFromAdLoadEvents();
    void UnsubscribeFromPersistentBannerEvents();
    void UnsubscribeFromAllEvents();

    Messages messages_;
};

}  // namespace KestrumPlugin
