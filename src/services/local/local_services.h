#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/ref.h"

namespace services {

/// Puts a stand-in in force for every outside service. Nothing goes over a network: `services.json` in the
/// data folder says how they behave, and their records are written beside it. Make it after the engine, and
/// close the engine's world before it goes.
class LocalServices : public engine::Ambient<LocalServices>, public engine::Tracked {
public:
    /// With no folder, the stand-ins keep their default behaviour and no records.
    explicit LocalServices(const std::string& dataFolder);
    ~LocalServices();

    /// "appOpen", "interstitial" or "rewarded" while such an ad is up.
    std::optional<std::string_view> FullScreenAd() const;
    /// Takes in a change of `services.json` now, rather than within a tenth of a second.
    void RereadConditions();

private:
    void Advance(float realSeconds);

    struct StandIns;
    std::unique_ptr<StandIns> standIns_;
    float secondsToReread_ = 0;
};

}  // namespace services
