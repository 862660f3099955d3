/*
 * Swaps medium rectangles and banners by two manager commands per call. The manager drops both
 * commands until both networks are up, so nothing changes before then.
 */
#include "ads/handle_banners.h"

#include "ads/hybrid_ad_manager.h"

using KestrumPlugin::BannerFunctionToExecute;
using KestrumPlugin::HybridAdManager;

void HandleBanners::ShowMrecBanners() {
    HybridAdManager::Instance().HandleMRec(BannerFunctionToExecute::Show);
    HybridAdManager::Instance().HandleBanner(BannerFunctionToExecute::Hide);
}

void HandleBanners::HideMrecBanners() {
    HybridAdManager::Instance().HandleMRec(BannerFunctionToExecute::Hide);
    HybridAdManager::Instance().HandleBanner(BannerFunctionToExecute::Show);
}
