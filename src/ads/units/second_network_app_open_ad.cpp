/*
 * Loads and shows one app-open ad object at a time from the second network. A successful load
 * stores the object, attaches its listener and marks it ready; closing it or failing to open it
 * requests a new one straight away. Load failures move through the identifiers with AdvanceOrWrap,
 * whose result decides whether another attempt is scheduled.
 */
#include "ads/units/second_network_app_open_ad.h"

#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"
#include "services/on_main_thread.h"

namespace KestrumPlugin {

using services::AdValue;
using services::OnMainThread;
using services::SecondNetwork;

void SecondNetworkAppOpenAd::LoadAd() {
    if (RefusesToLoad()) return;
    // The previous ad is let go before the request, so ShowAd finds nothing to show until the new
    // load completes.
    _appOpenAd.reset();
    LogAbout(messages_.requesting);
    SecondNetwork::Get().LoadAppOpen(IdToRequest(),
                                     OnMainThread(this, &SecondNetworkAppOpenAd::OnLoadCompleted));
}

void SecondNetworkAppOpenAd::ShowAd() {
    if (!_appOpenAd || !_appOpenAd->CanShow()) return LogAbout("{0} {1} {2} ad is not ready yet.");
    LogAbout(messages_.showing);
    _appOpenAd->Show();
    // The object itself is kept while it is on screen; the next LoadAd that is not refused
    // releases it.
    AdReady = false;
}

void SecondNetworkAppOpenAd::OnLoadCompleted(const SecondNetwork::AppOpenResult& result) {
    // A result with neither ad nor error also counts as a failure, with an empty error text.
    if (!result.ad || result.error) return OnLoadFailed(result.error.value_or(""));
    LogAbout(messages_.loaded, result.ad->Response().text);
    _appOpenAd = result.ad;
    // The next request starts from the first identifier, even if this ad came from a later one.
    Priority = 0;
    RegisterEventHandlers(*_appOpenAd);
    AdReady = true;
    LoadingCycleRunning = false;
}

void SecondNetworkAppOpenAd::OnLoadFailed(const std::string& error) {
    // Logged before AdvanceOrWrap, so the message carries the priority that failed.
    Log(engine::FormatPattern(messages_.failed, Priority, NameOf(mediationNetwork), NameOf(adType),
                              NameOf(adPriority), error));
    LoadingCycleRunning = AdvanceOrWrap();
    if (!LoadingCycleRunning) return;
    LoadAgainSoon();
    AdReady = false;
}

void SecondNetworkAppOpenAd::RegisterEventHandlers(services::AppOpenAd& ad) {
    // The response is captured by value, so a revenue report does not have to reach back to the ad
    // object.
    const auto reportRevenue = [response = ad.Response()](const AdValue& value) {
        SolarEngineSetup::Instance().LogAdImpressionForAdmob(response, value, AdType::Splash);
    };
    ad.SetListener({.closed = OnMainThread(this, &SecondNetworkAppOpenAd::OnClosed),
                    .impressionRecorded = OnMainThread(this, &SecondNetworkAppOpenAd::OnImpressionRecorded),
                    .failedToOpen = OnMainThread(this, &SecondNetworkAppOpenAd::OnFailedToOpen),
                    .paid = OnMainThread(engine::Callback<const AdValue&>{this, reportRevenue})});
}

void SecondNetworkAppOpenAd::OnClosed() {
    LogAbout("{0} {1} {2} ad full screen content closed.");
    LoadAd();
}

void SecondNetworkAppOpenAd::OnImpressionRecorded() {
    FirebaseSetup::Instance().LogEvent("AppOpen_Inter_Rewarded_Impression");
}

// Priority went back to 0 when this ad loaded, so a failed opening retries from the first
// identifier, not the next.
void SecondNetworkAppOpenAd::OnFailedToOpen(const std::string& error) {
    LogAbout("{0} {1} {2} ad failed to open full screen content with error : {3}", error);
    LoadAd();
}

}  // namespace KestrumPlugin
