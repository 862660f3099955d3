#pragma once

#include "services/local/surroundings.h"
#include "services/second_network.h"

namespace services {

/// Stands in for the second ad network. Minimising and restoring the window are its application states.
class LocalSecondNetwork : public SecondNetwork, public engine::Tracked {
public:
    explicit LocalSecondNetwork(Surroundings around);

    /// While an answer is outstanding, a later `done` takes the place of the earlier one.
    void Initialise(std::function<void(const Status&)> done) override;
    void SetAppStateListener(std::function<void(AppState)> listener) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& id, BannerView::Size size,
                                                 AdPosition position) override;
    void LoadAppOpen(const std::string& id, std::function<void(const AppOpenResult&)> done) override;

private:
    void OnMinimised(bool minimised);

    Surroundings around_;
    std::function<void(const Status&)> onInitialised_;
    std::function<void(AppState)> appStateListener_;
};

}  // namespace services
