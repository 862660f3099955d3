#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/json.h"

namespace services {

/// The attribution service, which learns of installs and ad revenue. It answers on the main thread.
class Attribution : public engine::Ambient<Attribution> {
public:
    struct Config {
        bool logging = false;
        bool debugMode = false;
        bool gdprArea = false;
        bool adPersonalisation = false;
        bool adUserData = false;
        bool reportOn2G = false;
        bool coppa = false;
        bool kidsApp = false;
        int trackingPromptWaitSeconds = 0;
        /// With an error code, 0 for none, and the attribution data.
        engine::Callback<int, const engine::Json&> onAttribution;
        engine::Callback<int> onInitialised;
    };
    /// The service's own remote configuration, which merges in its default way.
    struct RemoteSettings {
        bool enabled = false;
    };
    struct Impression {
        std::string adPlatform;
        std::string mediationPlatform;
        std::string adAppId;
        std::string adId;
        int adType = 0;
        double ecpm = 0;
        std::string currency;
        bool rendered = false;
    };

    virtual ~Attribution() = default;

    virtual void PreInitialise(std::string_view appKey) = 0;
    virtual void Initialise(std::string_view appKey, const Config& config, const RemoteSettings& remote) = 0;
    virtual void TrackImpression(const Impression& impression) = 0;
};

}  // namespace services
