#pragma once

#include "ads/units/mediated_ad.h"

namespace KestrumPlugin {

/// The load-and-show cycle of the mediation network's full-screen units; each format says which notifications
/// lead to which of its steps. A unit that has failed with every identifier stays without an ad; only the
/// close of a shown ad takes it back to the first.
class MediatedFullScreenAd : public MediatedAd {
public:
    /// The game's speed from the request to show an interstitial or a video.
    static constexpr float kSlowedTimeScale = 0.005f;

    void LoadAd() override;
    void ShowAd() override;

protected:
    /// In each, {3} is the identifier.
    struct Messages {
        std::string_view requesting;
        std::string_view loaded = "{0} {1} {2} ad loaded with response : {3}";
        std::string_view disabled = "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.";
    };

    MediatedFullScreenAd(const AdUnitKind& kind, const Messages& messages)
        : MediatedAd(kind), messages_(messages) {}

    void OnDestroy() override;
    virtual services::FullScreenFormat& Format() const = 0;
    virtual void SubscribeToAdLoadEvents() = 0;
    virtual void SubscribeToPersistentEvents() = 0;
    virtual void SetTimeScale(float scale) const;

    /// Every unit of a format is told of the ads of all; the handler hears only of this unit's, and only
    /// once.
    template <class Unit, class... Args>
    void Listen(engine::Signal<Args...>& notification, void (Unit::*handler)(Args...)) {
        notification.DisconnectAll(this);
        notification.Connect(this, [this, handler](Args... args) {
            if (IsMine(args...)) (static_cast<Unit*>(this)->*handler)(args...);
        });
    }

    void HoldAd(Info info);
    void FailLoad(Text id, Text error);
    void FailDisplay(Text id, Text error);
    void ReloadFrom(int index);
    static void ReportImpression();

private:
    bool IsMine(Info info) const { return IsMine(info.adUnitId, {}); }
    bool IsMine(Text id, Text /*error*/) const { return std::ranges::count(adIds, id) > 0; }
    void UnsubscribeFromAdLoadEvents();
    void UnsubscribeFromPersistentEvents();
    void TryNextId();

    Messages messages_;
};

}  // namespace KestrumPlugin
