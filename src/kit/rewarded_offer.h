#pragma once

#include <string_view>

#include "engine/base/callback.h"

class AdNotAvailablePanel;

namespace kit {

/// `KestrumPlugin::OfferVideo`, which shows the notice when no video is ready.
bool OfferVideo(AdNotAvailablePanel& notice, engine::Callback<> onPaid, std::string_view offerName = {});

}  // namespace kit
