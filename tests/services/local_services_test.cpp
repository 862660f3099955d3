#include <filesystem>
#include <thread>

#include "services/analytics.h"
#include "services/local/ad_screen.h"
#include "services/local/record_file.h"
#include "services/local/watchdog.h"
#include "services/reachability.h"
#include "services/second_network.h"
#include "support/services_test.h"

namespace {

using namespace services;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using StandIns = support::ServicesTest;

TEST_F(StandIns, TheFileIsFollowedAndAMalformedOneWarnsOnceAndChangesNothing) {
    // Half a second is enough for the changed file to be noticed.
    const auto networkAfter = [this](const char* text) {
        dataFolder.Write("services.json", text);
        RunFor(0.5f);
        return Reachability::Get().Current();
    };
    EXPECT_EQ(networkAfter(R"({"network": "offline"})"), Network::NotReachable);
    EXPECT_EQ(networkAfter(R"({"network": "carrier"})"), Network::Carrier);
    // The network is `Carrier` by now, which differs from the state without a file, so a reset
    // would show. Where a valid network stands beside a bad `noFill`, the network must not be
    // applied either.
    for (const char* text : {"{", "[]", R"({"network": "5g"})", R"({"network": "wifi", "noFill": [1]})",
                             R"({"remoteConfig": 3})", R"({"netwrok": "wifi", "noFill": 1})"}) {
        // Cleared each time, because `ElementsAre` with one matcher demands exactly one warning.
        log.problems.clear();
        EXPECT_EQ(networkAfter(text), Network::Carrier) << text;
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr("services.json"))) << text;
    }
    log.problems.clear();
    EXPECT_EQ(networkAfter(R"({"nofill": [], "network": "offline"})"), Network::NotReachable);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("nofill"))) << "an unknown member costs only itself";

    std::filesystem::remove(dataFolder.File("services.json"));
    RunFor(0.5f);
    EXPECT_EQ(Reachability::Get().Current(), Network::LocalArea);
}

TEST_F(StandIns, AFullRecordFileIsRotatedBetweenTwoLines) {
    RecordFile file(dataFolder.File("records"));
    const std::string overHalf(RecordFile::kFullBytes / 2, 'x');
    for (const char* event : {"1", "2", "3", "4", "5"}) file.Append(event, {{"text", overHalf}});
    EXPECT_EQ(*Records("records.1").at(0).Find("event"), "3");
    EXPECT_EQ(Records("records.1").size(), 2u);
    EXPECT_EQ(Records("records").size(), 1u);
}

TEST_F(StandIns, AFolderThatCannotBeWrittenGivesOneWarning) {
    // A plain file cannot contain another, so this path fails whatever the permissions.
    dataFolder.Write("a file", "");
    RecordFile file(dataFolder.File("a file/records"));
    file.Append("first", {});
    file.Append("second", {});
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(StandIns, AnUncaughtExceptionIsRecordedAsACrash) {
    Analytics::Get().SetCollectionEnabled(true);
    Analytics::Get().ReportUncaughtExceptionsAsFatal();
    // An exception that leaves a `noexcept` function ends the process through `std::terminate`. It
    // dies in a child process, so the test can see the crash only through the recorded file.
    const auto crash = []() noexcept { std::vector<int>().at(0); };
    EXPECT_DEATH(crash(), "");
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(HasSubstr("fatal_crash reason=vector")));
}

TEST_F(StandIns, AVideoCoversTheGameAndPaysOnceAfterThreeSecondsInView) {
    int rewards = 0;
    AdScreen& screen = AdScreen::Get();
    ASSERT_TRUE(screen.Present({AdFormat::Rewarded, {this, [&] { ++rewards; }}}));
    EXPECT_FALSE(screen.Present({AdFormat::AppOpen}));
    EXPECT_TRUE(engine.IsCovered());
    RunFor(2.9f);
    // At 2.9 seconds the reward is nearly due; five minimised seconds must not count towards it.
    engine.SetMinimised(true);
    RunFor(5);
    EXPECT_EQ(rewards, 0);
    engine.SetMinimised(false);
    RunFor(5);
    EXPECT_EQ(rewards, 1);
    screen.Close();
    EXPECT_FALSE(engine.IsCovered());
}

TEST_F(StandIns, TheSecondNetworkAnswersOnceAndOffTheMainThread) {
    std::vector<std::thread::id> answers;
    const auto done = [&](const auto& /*status*/) { answers.push_back(std::this_thread::get_id()); };
    SecondNetwork::Get().Initialise(done);
    SecondNetwork::Get().Initialise(done);
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(testing::Ne(std::this_thread::get_id())));
}

TEST_F(StandIns, TheWatchdogReportsAStuckFrameOnceAndNeverAPauseBetweenFrames) {
    // Atomic because the count must rise while the main thread is held in the loop below, so the
    // report comes from another thread.
    std::atomic<int> reports = 0;
    engine::SetLogSink([&](engine::LogLevel, std::string_view) { ++reports; });
    Watchdog watchdog(100ms);
    watchdog.CallStatic("ANRSupervisor", "create");
    watchdog.CallStatic("ANRSupervisor", "start");

    engine.onRealTime.Connect(this, [&](float /*seconds*/) {
        // Holds the frame until the first report, or for 30 seconds at most, so a missing report
        // fails the test instead of hanging it.
        for (int i = 0; i < 3000 && reports == 0; ++i) std::this_thread::sleep_for(10ms);
        watchdog.CallStatic("ANRSupervisor", "generateANROnMainThreadTEST");
    });
    Frames(1);
    // Three times the watchdog's limit passes between frames, and the count must stay at 1.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(reports, 1);
}

}  // namespace
