#include "screens/kit/rewarded_offer.h"

#include "ads/hybrid_ad_manager.h"
#include "core/firebase_setup.h"
#include "screens/kit/ad_not_available_panel.h"

namespace kit {

using KestrumPlugin::FirebaseSetup;
using KestrumPlugin::HybridAdManager;

bool OfferVideo(engine::Callback<> onPaid, std::string_view offerName) {
    HybridAdManager& ads = HybridAdManager::Instance();
    if (!ads.IsRewardedReady()) return false;
    if (!offerName.empty())
        FirebaseSetup::Instance().LogEvent("Rewarded_Video_Watched", "Rewarded_Video_Watched_Key", offerName);
    ads.ShowRewarded(std::move(onPaid));
    return true;
}

bool OfferVideo(AdNotAvailablePanel& notice, engine::Callback<> onPaid, std::string_view offerName) {
    const bool shown = OfferVideo(std::move(onPaid), offerName);
    if (!shown) notice.Show();
    return shown;
}

}  // namespace kit
