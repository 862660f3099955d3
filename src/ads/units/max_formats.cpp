/*
 * Connects the notifications of the app-open, interstitial and rewarded formats to the handlers of
 * the unit that uses them. Each class splits them into a load pair, loaded and loadFailed, and a
 * persistent group that follows an ad from its display to its close. The persistent groups differ
 * by format, so a new notification has to be added to each class that needs it. The reward handler
 * also has its body here: it announces the completed video, then sets the time scale back to 1.
 */
#include "ads/units/max_formats.h"

#include "core/events/events.h"

namespace KestrumPlugin {

void MaxAppOpenAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MaxAppOpenAd::OnAppOpenAdLoadedEvent);
    Listen(Format().loadFailed, &MaxAppOpenAd::OnAppOpenAdLoadFailedEvent);
}

// App-open units do not listen to displayed, so no handler of theirs runs when the ad appears.
void MaxAppOpenAd::SubscribeToPersistentEvents() {
    Listen(Format().displayFailed, &MaxAppOpenAd::OnAppOpenAdFailedToDisplayEvent);
    Listen(Format().clicked, &MaxAppOpenAd::OnAppOpenAdClickedEvent);
    Listen(Format().hidden, &MaxAppOpenAd::OnAppOpenAdHiddenEvent);
    Listen(Format().revenuePaid, &MaxAppOpenAd::OnAppOpenAdRevenuePaidEvent);
}

void MaxInterstitialAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MaxInterstitialAd::OnInterstitialLoadedEvent);
    Listen(Format().loadFailed, &MaxInterstitialAd::OnInterstitialLoadFailedEvent);
}

void MaxInterstitialAd::SubscribeToPersistentEvents() {
    Listen(Format().clicked, &MaxInterstitialAd::OnInterstitialClickedEvent);
    Listen(Format().revenuePaid, &MaxInterstitialAd::OnInterstitialRevenueEvent);
    Listen(Format().hidden, &MaxInterstitialAd::OnInterstitialHiddenEvent);
    Listen(Format().displayFailed, &MaxInterstitialAd::OnInterstitialAdFailedToDisplayEvent);
    Listen(Format().displayed, &MaxInterstitialAd::OnInterstitialDisplayedEvent);
}

void MaxRewardedAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MaxRewardedAd::OnRewardedAdLoadedEvent);
    Listen(Format().loadFailed, &MaxRewardedAd::OnRewardedAdLoadFailedEvent);
}

void MaxRewardedAd::SubscribeToPersistentEvents() {
    Listen(Format().displayed, &MaxRewardedAd::OnRewardedAdDisplayedEvent);
    Listen(Format().clicked, &MaxRewardedAd::OnRewardedAdClickedEvent);
    Listen(Format().revenuePaid, &MaxRewardedAd::OnRewardedAdRevenuePaidEvent);
    Listen(Format().hidden, &MaxRewardedAd::OnRewardedAdHiddenEvent);
    Listen(Format().displayFailed, &MaxRewardedAd::OnRewardedAdFailedToDisplayEvent);
    Listen(Format().rewardReceived, &MaxRewardedAd::OnRewardedAdReceivedRewardEvent);
}

// The event is raised before the scale returns to 1, so whatever RaiseEvent runs within the call
// still sees the earlier scale.
void MaxRewardedAd::OnRewardedAdReceivedRewardEvent(Info) {
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    SetTimeScale(1);
}

}  // namespace KestrumPlugin
