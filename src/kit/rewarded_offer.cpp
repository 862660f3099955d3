/*
 * Forwards an offer to the ad layer, opens the notice if nothing was shown, and returns that
 * result.
 */
#include "kit/rewarded_offer.h"

#include "ads/rewarded_offer.h"
#include "kit/ad_not_available_panel.h"

namespace kit {

bool OfferVideo(AdNotAvailablePanel& notice, engine::Callback<> onPaid, std::string_view offerName) {
    const bool shown = KestrumPlugin::OfferVideo(std::move(onPaid), offerName);
    if (!shown) notice.Show();
    return shown;
}

}  // namespace kit
