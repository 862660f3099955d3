/*
 * Turns the identity enums into text. Each value is an index into its array, as AppLovinMax, 1,
 * picks the second network name, so names must keep the enumerators' order; at() throws
 * std::out_of_range past the end.
 */
#include "ads/ad_identity.h"

#include <array>

namespace KestrumPlugin {

std::string_view NameOf(MediationNetwork network) {
    constexpr std::array kNames{"Admob", "AppLovinMax"};
    return kNames.at(static_cast<std::size_t>(network));
}

std::string_view NameOf(AdType type) {
    constexpr std::array kNames{"RewardedVideo", "Splash", "Interstitial", "FullscreenVideo",
                                "Banner",        "Native", "NativeVideo",  "BannerMPU",
                                "InstreamVideo", "MREC",   "Other"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(AdPriority priority) {
    constexpr std::array kNames{"Hi", "Lo", "None"};
    return kNames.at(static_cast<std::size_t>(priority));
}

}  // namespace KestrumPlugin
