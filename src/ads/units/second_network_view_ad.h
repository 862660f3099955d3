#pragma once

#include <memory>

#include "ads/units/second_network_ad.h"

namespace KestrumPlugin {

/// A banner or a medium rectangle of the second network. It owns a view, made anew for each identifier, and
/// stops loading after the last one has failed.
class SecondNetworkViewAd : public SecondNetworkAd {
public:
    services::AdPosition adPosition = services::AdPosition::Top;

    void LoadAd() override;
    void ShowAd() override;
    void HideAd() override;
    void DestroyAd() override;

protected:
    /// An empty one is not logged.
    struct Messages {
        std::string_view creating;
        std::string_view showing;
        std::string_view hiding;
        std::string_view destroying;
    };

    SecondNetworkViewAd(const AdUnitKind& kind, const Messages& messages)
        : SecondNetworkAd(kind), type_(kind.type), messages_(messages) {}

    void OnDestroy() override { _bannerView.reset(); }
    virtual void OnBannerLoaded();

private:
    void CreateBannerView();
    void OnBannerFailed(const std::string& error);
    void OnBannerPaid(const services::AdValue& value);

    AdType type_;
    Messages messages_;
    std::unique_ptr<services::BannerView> _bannerView;
};

}  // namespace KestrumPlugin
