/*
 * Reports the revenue of a mediated ad to two services in turn, Firebase first; only the second is
 * also given the ad type.
 */
#include "ads/units/max_ad.h"

#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"

namespace KestrumPlugin {

void MaxAd::ReportRevenueToAnalytics(Info info) {
    FirebaseSetup::Instance().LogAdImpressionForAppLovinMax(info.adUnitId, info);
}

void MaxAd::ReportRevenue(Info info, AdType type) {
    ReportRevenueToAnalytics(info);
    SolarEngineSetup::Instance().LogAdImpressionForMax(info, type);
}

}  // namespace KestrumPlugin
