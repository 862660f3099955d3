/*
 * Forwards game events and ad revenue to the analytics service once its dependency check has
 * succeeded. The check begins when the component starts, and its answer sets the flag that `Send`
 * tests for every event. Events that come earlier are dropped, not queued. The same answer moves
 * the game on to the next scene.
 */
#include "core/firebase_setup.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "services/mediation.h"

namespace KestrumPlugin {
namespace {

using services::Analytics;

/// The second network reports its revenue to the analytics service itself.
bool IsSecondNetwork(std::string networkName) {
    // The parameter is a copy, so it can be lowered in place: "AdMob" becomes "admob" and matches.
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(networkName, networkName.begin(), [](unsigned char c) { return std::tolower(c); });
    return networkName == "admob" || networkName == "ad_mob";
}

}  // namespace

void FirebaseSetup::Init() {
    if (!isInit) Analytics::Get().CheckDependencies({this, &FirebaseSetup::OnDependenciesChecked});
}

void FirebaseSetup::OnDependenciesChecked(const Analytics::Status& status) {
    Analytics& analytics = Analytics::Get();
    analytics.SetCollectionEnabled(true);
    if (status.ready) {
        _app = analytics.DefaultApp();
        isInit = true;
        analytics.ReportUncaughtExceptionsAsFatal();
    } else {
        engine::LogWarning("Could not resolve all of the analytics service's dependencies: {}",
                           status.reason);
    }
    // Runs after either answer, so a failed check does not hold the player in this scene. It comes
    // after `isInit` is set, so on success the next scene's events already pass `Send`.
    if (!nextSceneName.empty()) engine::World::Get().LoadScene(nextSceneName);
}

void FirebaseSetup::LogEvent(std::string_view eventName) {
    Send(eventName, {});
}

void FirebaseSetup::LogEvent(std::string_view eventName, std::string_view parameterName,
                             std::string_view parameterValue) {
    LogEvent(eventName, {std::string(parameterName), std::string(parameterValue)});
}

void FirebaseSetup::LogEvent(std::string_view eventName, const Analytics::Parameter& param) {
    Send(eventName, {param});
}

void FirebaseSetup::LogAdImpressionForAppLovinMax(std::string_view /*adUnit*/,
                                                  const services::AdInfo& impressionData) {
    // Sending this impression as well would count its revenue twice.
    if (IsSecondNetwork(impressionData.networkName)) return;
    Send("ad_impression", {{"ad_platform", "AppLovin"},
                           {"ad_source", impressionData.networkName},
                           {"ad_unit_name", impressionData.adUnitId},
                           {"ad_format", impressionData.adFormat},
                           {"value", impressionData.revenue},
                           {"currency", "USD"}});
}

void FirebaseSetup::Send(std::string_view eventName,
                         const std::vector<Analytics::Parameter>& parameters) const {
    if (isInit) Analytics::Get().LogEvent(eventName, parameters);
}

}  // namespace KestrumPlugin
