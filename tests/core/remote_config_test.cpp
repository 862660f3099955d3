/*
 * Checks how RemoteConfig takes values over from a service and what its readers get before, during
 * and after that. Two tests steer the simulated service through its settings; the third puts in a
 * service whose activation fails. Time has to be advanced with RunFor or Frames before a change at
 * the service can reach a reader.
 */
#include "core/remote_config.h"

#include "support/services_test.h"

namespace {

using KestrumPlugin::RemoteConfig;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct RemoteReads : support::ServicesTest {
    RemoteConfig& remote = RemoteConfig::Instance();
};

/// Holds one value as active, and fails to activate any other.
struct BrokenService : services::RemoteValues {
    std::int64_t active = 1;
    std::function<void(const Update&)> listener;

    void Fetch(float, engine::Callback<> done) override { done(); }
    // Reporting success here makes the failure happen at activation and not at the fetch.
    bool LastFetchSucceeded() const override { return true; }
    void Activate(engine::Callback<const Outcome&> done) override { done("disk full"); }
    Map ActiveValues() const override { return {{"Wait", {.integer = active}}}; }
    // Kept so that the test can send updates itself, and so that it can see the listener being
    // taken away.
    void SetUpdateListener(std::function<void(const Update&)> next) override { listener = next; }
};

TEST_F(RemoteReads, AnEarlyReaderGetsItsDefaultAndALaterOneTheValue) {
    SetServices(R"({"remoteConfig": {"Gate": false, "Wait": "2", "Rate": 0.5}})");
    // No frame has passed yet, so this read gets its default and leaves the only warning.
    EXPECT_TRUE(remote.GetRemoteConfigBool("Gate", true));
    RunFor(1);
    EXPECT_FALSE(remote.GetRemoteConfigBool("Gate", true));
    // The getter converts: the text "2" reads as the number 2, and below the boolean false reads
    // as the text "false".
    EXPECT_EQ(remote.GetRemoteConfigLong("Wait", 0), 2);
    EXPECT_EQ(remote.GetRemoteConfigDouble("Rate", 0), 0.5);
    EXPECT_EQ(remote.GetRemoteConfigString("Gate", ""), "false");
    EXPECT_THAT(log.problems, ElementsAre("Key Gate not found in Remote Config or values not fetched. "
                                          "Returning default value: True"));
}

TEST_F(RemoteReads, AfterAFailedFetchUpdatesStillArriveAndReplaceAllValues) {
    SetServices(R"({"network": "offline", "remoteConfig": {"Old": 1}})");
    RunFor(1);
    EXPECT_THAT(log.problems, ElementsAre("Remote Config fetch failed or no new data was fetched."));
    EXPECT_EQ(remote.GetRemoteConfigLong("Old", -1), -1);

    // The service comes back with a value, and the test asks for no new fetch: the update alone
    // brings it in.
    SetServices(R"({"remoteConfig": {"Old": 1}})");
    Frames(2);
    EXPECT_EQ(remote.GetRemoteConfigLong("Old", -1), 1);

    SetServices(R"({"remoteConfig": {"New": 2}})");
    Frames(2);
    // Values are replaced as a whole and not merged, so a key that is no longer sent falls back to
    // the default. It is still listed among the updated keys.
    EXPECT_EQ(remote.GetRemoteConfigLong("Old", -1), -1);
    EXPECT_EQ(remote.GetRemoteConfigLong("New", -1), 2);
    EXPECT_THAT(log.lines, Contains("Updated keys: New, Old"));
}

TEST_F(RemoteReads, AFailedActivationIsLoggedAndOnlyTheFirstTakesValuesOver) {
    BrokenService service;
    RunFor(1);
    EXPECT_THAT(log.lines, Not(Contains("Remote Config values fetched and activated.")));

    // The first failed activation took over the active value 1. The failure after this update must
    // leave it at 1, although the service now holds 2.
    service.active = 2;
    service.listener({.keys = {"Wait"}});
    service.listener({.errorCode = 7});
    Frames(1);
    EXPECT_EQ(remote.GetRemoteConfigLong("Wait", 0), 1);
    const std::string failed = "Error activating Remote Config values: disk full";
    // One failure from the start, one from the update with keys, and the error code of the last
    // update, which leads to no activation.
    EXPECT_THAT(log.problems, ElementsAre(failed, failed, "Error occurred while listening: 7"));

    remote.Object().DestroyNow();
    // A listener left behind would call into a destroyed object.
    EXPECT_FALSE(service.listener);
}

}  // namespace
