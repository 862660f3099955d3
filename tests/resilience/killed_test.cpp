#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "engine/base/random.h"
#include "engine/storage/store.h"
#include "resilience/play.h"
#include "resilience/programs.h"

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

/// Kills a shopping process as soon as it has made that many saves. Kills in the middle of a save, at each of
/// its changes, are the table of `KilledWhileSaving` below; this is about a long run of saves.
void KillAfter(const TemporaryFolder& folder, int saves) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);  // Else the kill would reach every process that it may signal.
    if (child == 0) {
        GoShopping(folder, [&](const std::string&) { std::ignore = write(ends[1], ".", 1); });
        _exit(0);
    }
    close(ends[1]);
    for (char mark; saves > 0 && read(ends[0], &mark, 1) == 1;) --saves;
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
        KillAfter(folder, saves);

        const support::LogCapture log;
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        support::Play(driver, "await scene StartUp");
        driver.Quit();
        const auto loaded = std::find(history.begin() + saves - 1, history.end(), folder.Read("save.json"));
        EXPECT_NE(loaded, history.end()) << "after " << saves << " saves";
        EXPECT_THAT(log.problems, testing::Not(testing::Contains(testing::HasSubstr("save.json"))));
    }
}

/// A purchase, reached the same way by a process that is then killed while it saves.
struct Purchase {
    const char* name;
    const char* save;
    /// Steps that lead to the purchase and, once taken, save nothing more when taken again.
    const char* reach;
    const char* buy;
    /// The files that the purchase changes.
    bool changesPreferences;
};

const Purchase kPurchases[] = {
    {"CashFromTheShop", "{}", "until shop\ntap shop\nuntil shop.claim.1",
     "tap shop.claim.1\nwait 3.5\ntap ad.close\nuntil card.close", true},
    {"ASkinFromTheShop", "{}", "until shop\ntap shop\nuntil shop.claim.3",
     "tap shop.claim.3\nwait 3.5\ntap ad.close\nuntil shop.close", true},
    {"ASkin", R"({"PlayerDataKey": {"levelsPlayed": 4}, "CashInHandKey": {"type": 0, "value": 1100}})",
     "until skins\ntap skins\nuntil skins.item.2\ntap skins.item.2\nuntil skins.buy",
     "tap skins.buy\nuntil skins.equip", false},
    {"AnUpgrade", R"({"CashInHandKey": {"type": 0, "value": 5000}})", "until upgrade.number",
     "tap upgrade.number\nwait 1", false},
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

constexpr int kMostChanges = 30;

/// The two files as a start leaves them.
struct Saved {
    std::string save;
    std::string preferences;
    bool operator==(const Saved&) const = default;
};

/// Starts the game and ends it. Fails if a draft or a decision outlives the start.
Saved Start(const TemporaryFolder& folder) {
    playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
    support::Play(driver, "await scene StartUp");
    driver.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(name.ends_with(".new") || name == "commit.json") << name << " is left";
    }
    return {folder.Read("save.json"), folder.Read("prefs.json")};
}

/// A fresh copy of the folder, for a folder that is not to change.
void CopyInto(const TemporaryFolder& copy, const TemporaryFolder& folder) {
    using std::filesystem::copy_options;
    std::filesystem::copy(folder.Path(), copy.Path(),
                          copy_options::recursive | copy_options::overwrite_existing);
}

/// A power cut keeps only what was synced, so the names of the drafts must be on disk before the decision
/// that names them: the folder is synced right before it.
void ExpectDraftsNamedOnDiskBeforeTheDecision(const std::string& trace) {
    std::istringstream lines(trace);
    std::string previous;
    int decisions = 0;
    for (std::string line; std::getline(lines, line); previous = line) {
        if (line != "rename commit.json") continue;
        ++decisions;
        EXPECT_EQ(previous, "sync folder");
    }
    EXPECT_GT(decisions, 0) << trace;
}

class KilledWhileSaving : public testing::TestWithParam<Purchase> {};

INSTANTIATE_TEST_SUITE_P(Each, KilledWhileSaving, testing::ValuesIn(kPurchases),
                         [](const auto& purchase) { return std::string(purchase.param.name); });

TEST_P(KilledWhileSaving, LeavesTheNextStartAllOrNothingOfIt) {
    const Purchase& purchase = GetParam();
    const TemporaryFolder prepared;
    prepared.Write("save.json", purchase.save);
    prepared.Write("services.json", support::kNoFullScreenAds);
    {
        playtest::Driver driver({.game = {.dataFolder = prepared.Path()}});
        support::Play(driver, purchase.reach);
    }
    const TemporaryFolder scripts;
    scripts.Write("buy.play", std::string(purchase.reach) + "\n" + purchase.buy);
    const TemporaryFolder untouched;
    CopyInto(untouched, prepared);
    const Saved before = Start(untouched);

    // The sanitizers' library would otherwise insist on being loaded first.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    const std::string asanSettings =
        std::string("ASAN_OPTIONS=verify_asan_link_order=0:") + (asanOptions ? asanOptions : "");
    std::vector<Saved> killed;
    std::optional<Saved> after;
    for (int change = 1; !after && change <= kMostChanges; ++change) {
        const TemporaryFolder folder;
        CopyInto(folder, prepared);
        std::filesystem::remove(scripts.File("trace"));
        const support::Ending ending = support::RunProgram(
            {PLAYTEST_PROGRAM, "--data-dir", folder.Path(), scripts.File("buy.play")},
            {"LD_PRELOAD=" KILL_AT_CHANGE, "KILL_FOLDER=" + folder.Path(),
             "KILL_AT=" + std::to_string(change), "KILL_TRACE=" + scripts.File("trace"), asanSettings});
        SCOPED_TRACE("killed before change " + std::to_string(change));
        if (ending.signal == SIGKILL) {
            killed.push_back(Start(folder));
        } else {
            ASSERT_EQ(ending.status, 0) << ending.errors;
            after = Start(folder);
        }
    }
    ASSERT_TRUE(after) << "the purchase took more than " << kMostChanges << " changes";
    EXPECT_FALSE(killed.empty());
    EXPECT_NE(after->save, before.save);
    EXPECT_EQ(after->preferences != before.preferences, purchase.changesPreferences);
    for (std::size_t i = 0; i < killed.size(); ++i) {
        EXPECT_TRUE(killed[i] == before || killed[i] == *after) << "killed before change " << i + 1;
    }
    ExpectDraftsNamedOnDiskBeforeTheDecision(scripts.Read("trace"));
}

}  // namespace
