/*
 * Reports paid impressions through one shared path: Firebase first for every caller, then
 * SolarEngine with the ad type when ReportRevenue is used.
 */
#include "ads/units/mediated_ad.h"

#include "core/firebase_setup.h"
#include "core/solar_engine_setup.h"

namespace KestrumPlugin {

void MediatedAd::ReportRevenueToAnalytics(Info info) {
    FirebaseSetup::Instance().LogAdImpressionForAppLovinMax(info.adUnitId, info);
}

void MediatedAd::ReportRevenue(Info info, AdType type) {
    ReportRevenueToAnalytics(info);
    SolarEngineSetup::Instance().LogAdImpressionForMax(info, type);
}

}  // namespace KestrumPlugin
