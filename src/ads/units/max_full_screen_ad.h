#pragma once

#include "ads/abstract_ad.h"
#include "services/mediation.h"

namespace KestrumPlugin {

/// The load-and-show cycle of the mediation network's full-screen units. A unit that has failed with every
/// identifier stays without an ad; only the close of a shown ad takes it back to the first.
class MaxFullScreenAd : public AbstractAd {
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

    MaxFullScreenAd(const AdUnitKind& kind, const Messages& messages)
        : AbstractAd(kind), type_(kind.type), messages_(messages) {}

    void OnDestroy() override;
    virtual void AfterLoaded() {}
    virtual void AfterDisplayed() {}
    void SetTimeScale(float scale) const;

private:
    services::FullScreenFormat& Format() const;
    /// App-open units leave the clock alone, and report to the analytics service only, and only their
    /// revenue.
    bool IsAppOpen() const { return type_ == AdType::Splash; }
    /// Every unit of a format hears about the ads of all.
    bool IsMine(const std::string& id) const;

    void SubscribeToAdLoadEvents();
    void UnsubscribeFromAdLoadEvents();
    void SubscribeToPersistentEvents();
    void UnsubscribeFromPersistentEvents();

    void OnAdLoadedEvent(const services::AdInfo& info);
    void OnAdLoadFailedEvent(const std::string& id, const std::string& error);
    void OnAdDisplayedEvent(const services::AdInfo& info);
    void OnAdFailedToDisplayEvent(const std::string& id, const std::string& error);
    void OnAdClickedEvent(const services::AdInfo& /*info*/) {}
    void OnAdHiddenEvent(const services::AdInfo& info);
    void OnAdRevenuePaidEvent(const services::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const services::AdInfo& info);
    void Fail(std::string_view message, const std::string& id, const std::string& error);
    void ReloadFrom(int index);

    AdType type_;
    Messages messages_;
};

}  // namespace KestrumPlugin
