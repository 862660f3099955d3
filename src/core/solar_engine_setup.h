#pragma once

#include <string>

#include "core/ad_type.h"
#include "core/singelton.h"
#include "engine/base/json.h"

namespace services {
struct AdInfo;
struct AdResponse;
struct AdValue;
}  // namespace services

namespace KestrumPlugin {

/// Starts the attribution service, and tells it what each ad earned.
class SolarEngineSetup : public Singelton<SolarEngineSetup> {
public:
    std::string appKey;
    /// The game's application identifier at the second network.
    std::string secondNetworkAppId;

    /// Sends nothing when the response names no adapter.
    void LogAdImpressionForAdmob(const services::AdResponse& adResponseInfo, const services::AdValue& adValue,
                                 AdType adType) const;
    /// Sends nothing when the information names no ad unit.
    void LogAdImpressionForMax(const services::AdInfo& adInfo, AdType adType) const;

protected:
    void OnStart() override;

private:
    void attSuccessCallback(int errorCode, const engine::Json& attribution) const;
    void initSuccessCallback(int code) const;
};

}  // namespace KestrumPlugin
