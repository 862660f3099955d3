#pragma once

#include <memory>

#include "ads/units/second_network_ad.h"

namespace KestrumPlugin {

/// An app-open unit of the second network. After the last identifier has failed, it waits to be asked again
/// and starts from the first.
class SecondNetworkAppOpenAd : public SecondNetworkAd {
public:
    void LoadAd() override;
    void ShowAd() override;

protected:
    struct Messages {
        std::string_view requesting;
        /// {0} is the failed index; then the network, the format, the priority and the error.
        std::string_view failed;
        /// {3} is the response.
        std::string_view loaded;
        std::string_view showing;
    };

    SecondNetworkAppOpenAd(const AdUnitKind& kind, const Messages& messages)
        : SecondNetworkAd(kind), messages_(messages) {}

private:
    void OnLoadCompleted(const services::SecondNetwork::AppOpenResult& result);
    void OnLoadFailed(const std::string& error);
    void RegisterEventHandlers(services::AppOpenAd& ad);
    void OnClosed();
    void OnImpressionRecorded();
    void OnFailedToOpen(const std::string& error);

    Messages messages_;
    std::shared_ptr<services::AppOpenAd> _appOpenAd;
};

}  // namespace KestrumPlugin
