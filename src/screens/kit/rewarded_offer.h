#pragma once

#include <string_view>

#include "engine/base/callback.h"

class AdNotAvailablePanel;

namespace kit {

/// Shows a rewarded video, and runs `onPaid` if it pays. An offer with a name is reported to analytics first.
/// Answers false, having done nothing, when no video is ready.
bool OfferVideo(engine::Callback<> onPaid, std::string_view offerName = {});
/// The same, but shows the notice when no video is ready.
bool OfferVideo(AdNotAvailablePanel& notice, engine::Callback<> onPaid, std::string_view offerName = {});

}  // namespace kit
