#pragma once

#include <array>
#include <string_view>

namespace services {

enum class AdFormat { Banner, MRec, AppOpen, Interstitial, Rewarded };

/// As `services.json` and the playtest scripts spell it.
constexpr std::string_view NameOf(AdFormat format) {
    return std::array{"banner", "mrec", "appOpen", "interstitial", "rewarded"}[static_cast<int>(format)];
}

/// What one showing of a stand-in ad earns, in millionths of a US dollar.
constexpr int EarningsOf(AdFormat format) {
    return std::array{400, 900, 2'500, 8'000, 15'000}[static_cast<int>(format)];
}

}  // namespace services
