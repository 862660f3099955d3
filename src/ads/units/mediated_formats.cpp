/*
 * Binds each mediated format's notifications to its handlers through Listen, which drops the
 * unit's earlier connection to a signal before adding a new one. Repeated subscription therefore
 * leaves one handler per signal. Listen also filters by identifier, so the handlers run for this
 * unit's ads alone and make no check themselves. The base class calls the load group and the
 * persistent group, in that order, before each request.
 */
#include "ads/units/mediated_formats.h"

#include "core/events/events.h"

namespace KestrumPlugin {

void MediatedAppOpenAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MediatedAppOpenAd::OnAppOpenAdLoadedEvent);
    Listen(Format().loadFailed, &MediatedAppOpenAd::OnAppOpenAdLoadFailedEvent);
}

// The displayed signal is left out, so an app-open ad never reaches ReportImpression.
void MediatedAppOpenAd::SubscribeToPersistentEvents() {
    Listen(Format().displayFailed, &MediatedAppOpenAd::OnAppOpenAdFailedToDisplayEvent);
    Listen(Format().clicked, &MediatedAppOpenAd::OnAppOpenAdClickedEvent);
    Listen(Format().hidden, &MediatedAppOpenAd::OnAppOpenAdHiddenEvent);
    Listen(Format().revenuePaid, &MediatedAppOpenAd::OnAppOpenAdRevenuePaidEvent);
}

void MediatedInterstitialAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MediatedInterstitialAd::OnInterstitialLoadedEvent);
    Listen(Format().loadFailed, &MediatedInterstitialAd::OnInterstitialLoadFailedEvent);
}

void MediatedInterstitialAd::SubscribeToPersistentEvents() {
    Listen(Format().clicked, &MediatedInterstitialAd::OnInterstitialClickedEvent);
    Listen(Format().revenuePaid, &MediatedInterstitialAd::OnInterstitialRevenueEvent);
    Listen(Format().hidden, &MediatedInterstitialAd::OnInterstitialHiddenEvent);
    Listen(Format().displayFailed, &MediatedInterstitialAd::OnInterstitialAdFailedToDisplayEvent);
    Listen(Format().displayed, &MediatedInterstitialAd::OnInterstitialDisplayedEvent);
}

void MediatedRewardedAd::SubscribeToAdLoadEvents() {
    Listen(Format().loaded, &MediatedRewardedAd::OnRewardedAdLoadedEvent);
    Listen(Format().loadFailed, &MediatedRewardedAd::OnRewardedAdLoadFailedEvent);
}

// A signal added here must also be disconnected in the base class's
// UnsubscribeFromPersistentEvents, or it stays connected when the unit is destroyed.
void MediatedRewardedAd::SubscribeToPersistentEvents() {
    Listen(Format().displayed, &MediatedRewardedAd::OnRewardedAdDisplayedEvent);
    Listen(Format().clicked, &MediatedRewardedAd::OnRewardedAdClickedEvent);
    Listen(Format().revenuePaid, &MediatedRewardedAd::OnRewardedAdRevenuePaidEvent);
    Listen(Format().hidden, &MediatedRewardedAd::OnRewardedAdHiddenEvent);
    Listen(Format().displayFailed, &MediatedRewardedAd::OnRewardedAdFailedToDisplayEvent);
    Listen(Format().rewardReceived, &MediatedRewardedAd::OnRewardedAdReceivedRewardEvent);
}

// The clock is restored without waiting for the close. The hidden notification later sets it to 1
// again through ReloadFrom.
void MediatedRewardedAd::OnRewardedAdReceivedRewardEvent(Info) {
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    SetTimeScale(1);
}

}  // namespace KestrumPlugin
