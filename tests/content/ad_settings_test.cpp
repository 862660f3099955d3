/*
 * Breaks the shipped ad settings in one spot at a time and expects the check to throw a FatalError
 * that gives the matching reason.
 */
#include "content/boot/ad_settings.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"

namespace {

TEST(AdSettings, AMistakeIsRefusedWithItsReason) {
    struct Mistake {
        std::string right, wrong, reason;
    };
    const Mistake mistakes[] = {
        {R"("adType": "Splash")", R"("adType": "Interstitial")", "second unit for Interstitial Hi"},
        {R"("adType": "MREC")", R"("adType": "Native")", "no unit for MREC Admob"},
        {R"("adType": "MREC")", R"("adType": "Square")", "not a known name"},
        {R"("MaxBanner")", R"("MaxBaner")", "not the class"},
        {"ca-app-pub-0", "ca-app-pub-", "form of an ad-unit identifier"},
    };
    for (const auto& [right, wrong, reason] : mistakes) {
        // Each case reads the asset afresh, so no mistake carries over to the next. The right text
        // has to occur in the file: otherwise find gives npos and replace throws
        // std::out_of_range.
        std::string text = engine::ReadAsset(content::kAdSettingsFile);
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THAT([&] { content::CheckAdSettings(engine::AssetNode::Parse(text, "ads.json")); },
                    testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
