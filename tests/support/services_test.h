#pragma once

#include "engine/base/json.h"
#include "services/local/local_services.h"
#include "support/engine_test.h"

namespace support {

inline constexpr const char* kNoFullScreenAds = R"({"noFill": ["appOpen", "interstitial"]})";

/// A fixture with an engine and every stand-in service, and no managers.
class ServicesTest : public EngineTest {
protected:
    using Strings = std::vector<std::string>;

    /// Replaces `services.json`, with effect at once.
    void SetServices(const std::string& json);

    /// "appOpen", "interstitial" or "rewarded"; empty when no full-screen ad is up.
    std::string AdOnScreen() const { return std::string(localServices.FullScreenAd().value_or("")); }
    /// Closes the full-screen ad as early as it allows: a video, before it has paid. Runs no game frame.
    void CloseAd();
    /// Watches the video that is up until it has paid, then closes it. Runs no game frame.
    void FinishVideo();

    /// The lines of a file of records, such as "attribution.jsonl".
    std::vector<engine::Json> Records(const std::string& fileName) const;
    /// The analytics events so far, each as "Name" or "Name key=value key=value".
    Strings AnalyticsEvents() const;

    TemporaryFolder dataFolder;
    services::LocalServices localServices{dataFolder.Path()};
};

}  // namespace support
