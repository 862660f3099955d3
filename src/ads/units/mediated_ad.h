#pragma once

#include "ads/abstract_ad.h"
#include "services/mediation.h"

namespace KestrumPlugin {

/// A unit of the mediation network.
class MediatedAd : public AbstractAd {
protected:
    using Info = const services::AdInfo&;
    using Text = const std::string&;
    using AbstractAd::AbstractAd;

    static services::Mediation& Network() { return services::Mediation::Get(); }
    static void ReportRevenueToAnalytics(Info info);
    /// To analytics, and then to attribution.
    static void ReportRevenue(Info info, AdType type);
};

}  // namespace KestrumPlugin
