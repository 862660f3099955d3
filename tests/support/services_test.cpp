/*
 * Sets the conditions of the local services, plays the viewer of a full-screen ad, and reads back
 * what was recorded. FinishVideo waits for the reward and leaves the closing to CloseAd.
 */
#include "support/services_test.h"

#include <sstream>

#include "services/local/ad_screen.h"

namespace support {

using engine::Json;
using services::AdScreen;

void ServicesTest::SetServices(const std::string& json) {
    dataFolder.Write("services.json", json);
    localServices.RereadConditions();
}

void ServicesTest::CloseAd() {
    ASSERT_NE(AdOnScreen(), "") << "there is no ad to close";
    do Frames(1);
    while (!AdScreen::Get().FullScreen()->CanClose());
    AdScreen::Get().Close();
}

void ServicesTest::FinishVideo() {
    ASSERT_EQ(AdOnScreen(), "rewarded");
    // The extra frame keeps rounding to whole frames from stopping short of the reward.
    RunFor(AdScreen::kSecondsToReward + kFrame);
    CloseAd();
}

std::vector<Json> ServicesTest::Records(const std::string& fileName) const {
    std::vector<Json> records;
    std::istringstream lines(dataFolder.Read(fileName));
    // value() throws on a line that does not parse, so a damaged record fails the test instead of
    // being skipped.
    for (std::string line; std::getline(lines, line);) records.push_back(Json::Parse(line).value());
    return records;
}

ServicesTest::Strings ServicesTest::AnalyticsEvents() const {
    Strings events;
    for (const Json& record : Records("analytics.jsonl")) {
        std::string& event = events.emplace_back(*record.Find("event")->AsString());
        for (const auto& [key, value] : *record.Find("params")->AsObject()) {
            // Text is added without quotes, anything else as JSON.
            event += " " + key + "=" + (value.AsString() ? *value.AsString() : value.Dump());
        }
    }
    return events;
}

}  // namespace support
