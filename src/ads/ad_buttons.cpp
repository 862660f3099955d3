/*
 * Turns a click on the object's own button into one request to the ad manager. The base class owns
 * the connection, and each button class supplies only the request in OnButtonPress.
 */
#include "ads/ad_buttons.h"

#include "engine/base/log.h"

namespace KestrumPlugin {

void AdButton::OnStart() {
    _button = Object().Require<engine::Button>();
    _button->onClick.Connect(this, &AdButton::OnButtonPress);
}

void AdButton::OnDestroy() {
    // The reference is empty if the object goes before OnStart has found its button.
    if (_button) _button->onClick.Disconnect(this, &AdButton::OnButtonPress);
}

void BannerButton::OnButtonPress() {
    HybridAdManager::Instance().HandleBanner(bannerFunctionToExecute);
}

void InterstitialButton::OnButtonPress() {
    HybridAdManager::Instance().ShowInterstitial();
}

void RewardedButton::OnButtonPress() {
    HybridAdManager::Instance().ShowRewarded({this, &RewardedButton::GiveReward});
}

void RewardedButton::GiveReward() {
    engine::Log("Reward Given.");
}

}  // namespace KestrumPlugin
