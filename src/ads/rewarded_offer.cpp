/*
 * Offers a rewarded video through the ad manager. Readiness is tested before anything else, so a
 * refusal logs no event and starts no load.
 */
#include "ads/rewarded_offer.h"

#include "ads/hybrid_ad_manager.h"
#include "core/firebase_setup.h"

namespace KestrumPlugin {

bool OfferVideo(engine::Callback<> onPaid, std::string_view offerName, std::string_view parameter) {
    HybridAdManager& ads = HybridAdManager::Instance();
    if (!ads.IsRewardedReady()) return false;
    if (!offerName.empty())
        FirebaseSetup::Instance().LogEvent("Rewarded_Video_Watched", parameter, offerName);
    ads.ShowRewarded(std::move(onPaid));
    return true;
}

}  // namespace KestrumPlugin
