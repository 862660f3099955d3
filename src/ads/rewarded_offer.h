#pragma once

#include <string_view>

#include "engine/base/callback.h"

namespace KestrumPlugin {

/// Shows a rewarded video, and runs `onPaid` if it pays. An offer with a name is reported to analytics first,
/// under `parameter`. Answers false, having done nothing, when no video is ready.
bool OfferVideo(engine::Callback<> onPaid, std::string_view offerName = {},
                std::string_view parameter = "Rewarded_Video_Watched_Key");

}  // namespace KestrumPlugin
