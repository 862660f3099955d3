/*
 * Records each call with its arguments, and answers an initialisation from a timer. The answer
 * comes in two steps, first that the service is up and then the attribution data. An impression is
 * recorded with no check of the network or of an earlier initialisation.
 */
#include "services/local/local_attribution.h"

namespace services {
namespace {

constexpr float kSecondsToAnswer = 0.5f;
constexpr int kNoError = 0;
constexpr int kNoNetwork = 1;

}  // namespace

void LocalAttribution::PreInitialise(std::string_view appKey) {
    records_.Append("pre_initialise", {{"appKey", std::string(appKey)}});
}

void LocalAttribution::Initialise(std::string_view appKey, const Config& config,
                                  const RemoteSettings& remote) {
    records_.Append("initialise", {{"appKey", std::string(appKey)},
                                   {"logging", config.logging},
                                   {"debugMode", config.debugMode},
                                   {"gdprArea", config.gdprArea},
                                   {"adPersonalisation", config.adPersonalisation},
                                   {"adUserData", config.adUserData},
                                   {"reportOn2G", config.reportOn2G},
                                   {"coppa", config.coppa},
                                   {"kidsApp", config.kidsApp},
                                   {"trackingPromptWaitSeconds", config.trackingPromptWaitSeconds},
                                   {"remoteConfigEnabled", remote.enabled}});
    // The settings are captured by value, since the caller's `config` may be gone when the timer
    // fires.
    around_.timeline.After(kSecondsToAnswer, [this, config] {
        config.onInitialised(kNoError);
        // Initialisation succeeds offline too; only the attribution fails. Online the handlers get
        // 0, then 0 with the organic channel; offline they get 0, then 1 with no data. The network
        // is checked when the answer is due, not when `Initialise` is called.
        if (!around_.conditions.IsOnline()) return config.onAttribution(kNoNetwork, {});
        config.onAttribution(kNoError, engine::Json::Object{{"channel", "organic"}});
    });
}

void LocalAttribution::TrackImpression(const Impression& impression) {
    records_.Append("ad_impression", {{"adPlatform", impression.adPlatform},
                                      {"mediationPlatform", impression.mediationPlatform},
                                      {"adAppId", impression.adAppId},
                                      {"adId", impression.adId},
                                      {"adType", impression.adType},
                                      {"ecpm", impression.ecpm},
                                      {"currency", impression.currency},
                                      {"rendered", impression.rendered}});
}

}  // namespace services
