#pragma once

namespace KestrumPlugin {

/// The format of an ad. Its number travels with each attribution record.
enum class AdType {
    RewardedVideo = 0,
    Splash = 1,
    Interstitial = 2,
    FullscreenVideo = 3,
    Banner = 4,
    Native = 5,
    NativeVideo = 6,
    BannerMPU = 7,
    InstreamVideo = 8,
    MREC = 9,
    Other = 10,
};

}  // namespace KestrumPlugin
