#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/random.h"
#include "engine/storage/store.h"
#include "resilience/play.h"

namespace {

using support::TemporaryFolder;

constexpr const char* kRichSave = R"({"CashInHandKey": {"type": 0, "value": 900000},
    "PlayerDataKey": {"levelsPlayed": 3, "currentNumberLevel": 0, "currentIncomeLevel": 0}})";
constexpr int kUpgradesOfEach = 12;
constexpr int kKills = 8;

/// Buys upgrades and a skin, and reports what is saved whenever that changes.
void GoShopping(const TemporaryFolder& folder, const std::function<void(const std::string&)>& onSaved) {
    playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
    driver.WriteDataFile("save.json", kRichSave);
    driver.WriteDataFile("services.json", support::kNoFullScreenAds);
    support::Play(driver, "until upgrade.number");

    std::string saved;
    driver.onFrame = [&] {
        const std::string now = folder.Read("save.json");
        if (std::exchange(saved, now) != now) onSaved(now);
    };
    for (int i = 0; i < kUpgradesOfEach; ++i) {
        support::Play(driver, "tap upgrade.number\ntap upgrade.income");
        if (i != kUpgradesOfEach / 2) continue;
        support::Play(driver, R"(tap skins
            until skins.item.2
            tap skins.item.2
            until skins.buy
            tap skins.buy
            until skins.equip
            tap skins.close
            until upgrade.number)");
    }
}

/// Kills a shopping process a moment after that many saves, most likely in the middle of a later one.
void KillAfter(const TemporaryFolder& folder, int saves, std::chrono::microseconds moment) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        GoShopping(folder, [&](const std::string&) { std::ignore = write(ends[1], ".", 1); });
        _exit(0);
    }
    close(ends[1]);
    for (char mark; saves > 0 && read(ends[0], &mark, 1) == 1;) --saves;
    std::this_thread::sleep_for(moment);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    ASSERT_EQ(saves, 0);
}

TEST(Killed, LosesNoProgressAndPaysForNothingItDidNotGet) {
    std::vector<std::string> history;
    GoShopping(TemporaryFolder{}, [&](const std::string& saved) { history.push_back(saved); });
    // One write for each purchase: with two, the cash and what it bought could come apart.
    ASSERT_EQ(history.size(), 1 + 2 * kUpgradesOfEach + 1);

    engine::Dice dice(1);
    for (int round = 0; round < kKills; ++round) {
        const TemporaryFolder folder;
        const int saves = dice.Range(1, static_cast<int>(history.size()));
        KillAfter(folder, saves, std::chrono::microseconds{dice.Range(0, 3000)});

        const support::LogCapture log;
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        support::Play(driver, "await scene StartUp");
        driver.Quit();
        const auto loaded = std::find(history.begin() + saves - 1, history.end(), folder.Read("save.json"));
        EXPECT_NE(loaded, history.end()) << "after " << saves << " saves";
        EXPECT_THAT(log.problems, testing::Not(testing::Contains(testing::HasSubstr("save.json"))));
    }
}

}  // namespace
