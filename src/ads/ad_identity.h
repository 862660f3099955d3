#pragma once

#include <string_view>

#include "core/ad_type.h"

namespace KestrumPlugin {

/// The second network, and the mediation network.
enum class MediationNetwork { Admob = 0, AppLovinMax = 1 };

/// Banners and medium rectangles have none.
enum class AdPriority { Hi = 0, Lo = 1, None = 2 };

std::string_view NameOf(MediationNetwork network);
std::string_view NameOf(AdType type);
std::string_view NameOf(AdPriority priority);

}  // namespace KestrumPlugin
