#pragma once

#include "ads/abstract_ad.h"
#include "services/second_network.h"

namespace KestrumPlugin {

/// A unit of the second network, which has a sample identifier for testing.
class SecondNetworkAd : public AbstractAd {
public:
    /// Requests `TestID` in place of every identifier of the list.
    bool isTestAd = false;
    std::string TestID;

protected:
    using AbstractAd::AbstractAd;

    const std::string& IdToRequest() const { return isTestAd ? TestID : adIds[Priority]; }
};

}  // namespace KestrumPlugin
