#pragma once

#include "ads/hybrid_ad_manager.h"
#include "engine/ui/controls.h"

namespace KestrumPlugin {

/// Sends one request to the ad manager whenever the button on its own object is clicked.
class AdButton : public engine::Component {
public:
    virtual void OnButtonPress() = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
};

class BannerButton : public AdButton {
public:
    BannerFunctionToExecute bannerFunctionToExecute = BannerFunctionToExecute::Show;

    void OnButtonPress() override;
};

class InterstitialButton : public AdButton {
public:
    void OnButtonPress() override;
};

/// Grants nothing: its reward is a line in the log.
class RewardedButton : public AdButton {
public:
    void OnButtonPress() override;
    void GiveReward();
};

}  // namespace KestrumPlugin
