/*
 * Starts the attribution service and turns the ad revenue of two networks into one form of
 * impression record. Each path converts its revenue to eCPM, the earnings per thousand
 * impressions, because the two report in different units. The service's own answers come back
 * through two callbacks, which only log them.
 */
#include "core/solar_engine_setup.h"

#include "engine/base/log.h"
#include "services/attribution.h"
#include "services/mediation.h"
#include "services/second_network.h"

namespace KestrumPlugin {

using services::Attribution;

void SolarEngineSetup::OnStart() {
    engine::Log("Starting the attribution service.");
    const Attribution::Config config{.logging = true,
                                     .onAttribution = {this, &SolarEngineSetup::attSuccessCallback},
                                     .onInitialised = {this, &SolarEngineSetup::initSuccessCallback}};
    // Both calls must get the same key, and the callbacks travel in the config of the second.
    Attribution::Get().PreInitialise(appKey);
    Attribution::Get().Initialise(appKey, config, {.enabled = true});
}

void SolarEngineSetup::LogAdImpressionForAdmob(const services::AdResponse& adResponseInfo,
                                               const services::AdValue& adValue, AdType adType) const {
    // The adapter is dereferenced below for the source's name and identifier.
    if (!adResponseInfo.adapter) return;
    const auto micros = static_cast<double>(adValue.micros);
    // The value is in millionths of a currency unit for one impression, so eCPM is micros /
    // 1,000,000 * 1000. An ad that paid 2,500 micros, or 0.0025, gives 2.5.
    const double ecpm = micros / 1000.0;
    engine::Log("Ad Paid Value In Double{}", micros);
    engine::Log("Ad Paid eCPM In Double{}", ecpm);
    Attribution::Get().TrackImpression({.adPlatform = adResponseInfo.adapter->sourceName,
                                        .mediationPlatform = "ad_mob",
                                        .adAppId = secondNetworkAppId,
                                        .adId = adResponseInfo.adapter->sourceId,
                                        .adType = static_cast<int>(adType),
                                        .ecpm = ecpm,
                                        .currency = adValue.currencyCode,
                                        .rendered = true});
}

void SolarEngineSetup::LogAdImpressionForMax(const services::AdInfo& adInfo, AdType adType) const {
    if (adInfo.adUnitId.empty()) return;
    engine::Log("Reporting an impression of the mediation network.");
    // Revenue here is in whole currency units, so the factor is 1000 alone: 0.0025 gives 2.5, the
    // same as 2,500 micros on the other path.
    Attribution::Get().TrackImpression({.adPlatform = adInfo.networkName,
                                        .mediationPlatform = "max",
                                        .adAppId = adInfo.adUnitId,
                                        .adId = adInfo.networkPlacement,
                                        .adType = static_cast<int>(adType),
                                        .ecpm = adInfo.revenue * 1000.0,
                                        .currency = "USD",
                                        .rendered = true});
}

void SolarEngineSetup::attSuccessCallback(int errorCode, const engine::Json& attribution) const {
    // Zero means success; with any other code the attribution data is not read.
    if (errorCode != 0) return engine::Log("Attribution failed with code {}.", errorCode);
    engine::Log("Attribution: {}", attribution.Dump());
}

void SolarEngineSetup::initSuccessCallback(int code) const {
    engine::Log("The attribution service finished starting with code {}.", code);
}

}  // namespace KestrumPlugin
