/*
 * Runs the game through a playtest driver, or as separate programs, on data folders that hold
 * damaged, planted or unwritable files, then checks what is on disk and what was logged. Most
 * tests fill a `TemporaryFolder`, start a `LogCapture` before the driver so that warnings at load
 * are caught, play script steps and read the results back. Files written before the driver exists
 * meet the loading code; files planted later meet a running game. Tests that concern whole
 * programs look at exit status and standard error instead.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "resilience/play.h"
#include "resilience/programs.h"
#include "support/full_disk.h"

namespace {

using support::Play;
using support::TemporaryFolder;
using testing::Contains;
using testing::HasSubstr;

// Compared byte for byte after the full-disk test, and rich enough to pay for the upgrade bought
// there.
constexpr const char* kGoodSave = R"({"CashInHandKey": {"type": 0, "value": 5000}})";
constexpr const char* kIntoARun = R"(until upgrade.number
    tap 0.5 0.55
    until pause)";

// The fixed seed gives the same 300 bytes on each call, so a failure can be repeated.
std::string Noise() {
    engine::Dice dice(7);
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(dice.Range(0, 256));
    return bytes;
}

TEST(BadFiles, ThatCannotBeReadAreNamedAndKeptAndTheGamePlaysOn) {
    // An empty file, an object cut short, valid JSON that is not an object, random bytes, and
    // nesting so deep that a parser recursing without a limit would run out of stack.
    const std::string contents[] = {"", R"({"PlayerDataKey": {"levelsPl)", "[1, 2]", Noise(),
                                    std::string(100'000, '[')};
    for (const std::string& content : contents) {
        const TemporaryFolder folder;
        for (const char* name : {"save.json", "prefs.json", "services.json"}) folder.Write(name, content);
        const support::LogCapture log;
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        Play(driver, kIntoARun);
        driver.Quit();

        for (const char* name : {"save.json", "prefs.json", "services.json"})
            EXPECT_THAT(log.problems, Contains(HasSubstr(name)));
        // The save and the preferences are kept under a new name, but `services.json` must stay
        // under its own, with its bytes unchanged.
        for (const char* name : {"save.json.unreadable", "prefs.json.unreadable", "services.json"}) {
            EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
            EXPECT_EQ(folder.Read(name), content) << name;
        }
    }
}

TEST(BadFiles, WithAnyValueInAnyFieldLeaveAGameThatCanBeWon) {
    // Each value is valid JSON, so the file parses and the trouble lies in single fields: wrong
    // kinds, a negative, a fraction, the largest 32-bit integer, and numbers beyond the 32-bit and
    // 64-bit ranges.
    for (const char* value :
         {"null", "\"7\"", "[{}]", "-5", "2.5", "2147483647", "9e99", "99999999999999999999"}) {
        SCOPED_TRACE(value);
        const TemporaryFolder folder;
        folder.Write("services.json", support::kNoFullScreenAds);
        // `{0}` puts the same value in every place and doubled braces come out single, so with -5
        // the balance reads `{"type": -5, "value": -5}`. The value also stands in for a whole flag
        // and a whole list.
        folder.Write("save.json", engine::FormatPattern(R"({{
            "PlayerDataKey": {{"levelsPlayed": {0}, "currentNumberLevel": {0}, "currentIncomeLevel": {0}}},
            "GameSettingsKey": {{"musicOn": {0}, "hapticsOn": {0}}},
            "CashInHandKey": {{"type": {0}, "value": {0}}},
            "SkinsDataKey": {{"_skinsTypeDBList": [{{"SkinType": 1, "_skinsDataDBList": [
                {{"SkinIdSO": {0}, "IsSkinPurchased": {0}, "IsSkinSelected": {0}}}, {0}]}}, {0}]}}}})",
                                                        value));
        folder.Write("prefs.json", engine::FormatPattern(R"({{"IsRateUsPanelShown": {0}}})", value));
        const support::LogCapture log;
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        // Winning is not enough: the counters must be usable afterwards. A `levelsPlayed` of -5
        // that was merely counted up by the win would be -4 and fail the last step.
        Play(driver, R"(autoplay
            expect outcome won
            until reward.keep
            tap reward.keep
            wait 1
            expect cash > 0
            expect levelsPlayed > 0)");
    }
}

TEST(BadFiles, AFullDiskSpoilsNoSaveAndIsMadeUpForLater) {
    const TemporaryFolder folder;
    folder.Write("save.json", kGoodSave);
    folder.Write("services.json", support::kNoFullScreenAds);
    const support::LogCapture log;
    playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
    {
        // The disk is full only within these braces. The game has already loaded, so the upgrade
        // succeeds in memory while its save cannot be written.
        const support::FullDisk full;
        Play(driver, "until upgrade.number\ntap upgrade.number\nwait 2\nexpect numberLevel 3");
    }
    // The old save must survive whole, which rules out truncating it before the new one is
    // complete.
    EXPECT_EQ(folder.Read("save.json"), kGoodSave);
    // Exactly one warning is allowed, however often the write is tried during the two seconds.
    EXPECT_THAT(log.problems, Contains(HasSubstr("save.json cannot be written")).Times(1));

    // Nothing is bought here, so level 3 can reach the disk only if the game writes the missed
    // save by itself.
    Play(driver, "wait 2");
    EXPECT_THAT(folder.Read("save.json"), HasSubstr("\"currentNumberLevel\": 3"));
}

namespace fs = std::filesystem;

TEST(BadFiles, RecordsThatAreDroppedAtLoadAreKeptAsideOnceWithAWarning) {
    // The flags, with a second flag and any other lists after them.
    const auto skins = [](const std::string& secondFlag, const std::string& otherLists) {
        // `otherLists` lands right after the first list's closing brace, so it must be empty or
        // begin with a comma.
        return R"({"SkinsDataKey": {"_skinsTypeDBList": [{"SkinType": 1, "_skinsDataDBList": [
            {"SkinIdSO": "plain", "IsSkinPurchased": true, "IsSkinSelected": true},
            {"SkinIdSO": ")" +
               secondFlag + R"(", "IsSkinPurchased": true, "IsSkinSelected": false}]})" + otherLists + "]}}";
    };
    // These saves are well-formed, unlike the unreadable ones above; each holds something that
    // loading does not take over, so the original text must be kept.
    const std::pair<const char*, std::string> saves[] = {
        {"a skin this game does not know", skins("from-a-newer-game", "")},
        {"a skin type this game does not know",
         skins("france", R"(, {"SkinType": 2, "_skinsDataDBList": [{"SkinIdSO": "hat"}]})")},
        {"a key twice",
         R"({"CashInHandKey": {"type": 0, "value": 5}, "CashInHandKey": {"type": 0, "value": 7}})"},
        {"a balance that is not cash", R"({"CashInHandKey": {"type": 3, "value": 5}})"},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        folder.Write("save.json", save);
        folder.Write("services.json", support::kNoFullScreenAds);
        const support::LogCapture log;
        // The driver is destroyed at the end of each pass, so the second start loads what the
        // first one saved. If the dropped record were still in that save, a second copy or a
        // second warning would appear.
        for (int start = 0; start < 2; ++start) {
            playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
            Play(driver, "until upgrade.number\ntap upgrade.number\nwait 1");
        }
        // The copy is the whole original save, not just the dropped record.
        EXPECT_EQ(folder.Read("save.json.unreadable"), save);
        EXPECT_FALSE(fs::exists(folder.File("save.json.unreadable-2")));
        EXPECT_THAT(log.problems, Contains(HasSubstr("save.json.unreadable")).Times(1));
    }
}

// The wait of 3.5 seconds outlasts the three seconds in view after which a video pays, so closing
// the ad leaves a reward to collect.
constexpr const char* kClaim = R"(until shop
    tap shop
    until shop.claim.1
    tap shop.claim.1
    wait 3.5
    tap ad.close
    until card.close)";
// Valid JSON followed by 2 MiB of spaces, which JSON permits, so size is the only ground for
// refusing it.
const std::string kOversized = R"({"CashInHandKey": {"type": 0, "value": 500}})" + std::string(2 << 20, ' ');

/// Something put in the data folder by someone else. `plant` makes it at `path`, given a file outside.
struct BadFile {
    const char* name;
    void (*plant)(const std::string& path, const std::string& outside);
    // True plants the file once the shop button has appeared; false plants it before the game
    // starts.
    bool whilePlaying;
    /// How many warnings name it.
    int warnings;
    /// Where its bytes are kept, if it is kept.
    const char* keptAs;
};

// A plain write to `path` would go through the link and change the file outside.
void LinkOut(const std::string& path, const std::string& outside) {
    fs::create_symlink(outside, path);
}

// A hard link looks like an ordinary file; only its link count gives it away. Both temporary
// folders must be on one file system, or creating it throws.
void HardLinkOut(const std::string& path, const std::string& outside) {
    fs::create_hard_link(outside, path);
}

// Opening a pipe for reading normally blocks until a writer comes, so a plain read would hang the
// game.
void Pipe(const std::string& path, const std::string&) {
    mkfifo(path.c_str(), 0644);
}

// A read to the end of this file would never finish.
void LinkToZeros(const std::string& path, const std::string&) {
    fs::create_symlink("/dev/zero", path);
}

// The temporary stream closes at the end of its statement, so the file is complete before it is
// stretched with zero bytes to 100 MiB.
void Huge(const std::string& path, const std::string&) {
    std::ofstream(path) << "{}";
    fs::resize_file(path, 100 << 20);
}

void Oversized(const std::string& path, const std::string&) {
    std::ofstream(path) << kOversized;
}

// Well-formed, but the balance is text where a number belongs.
void WrongType(const std::string& path, const std::string&) {
    std::ofstream(path) << R"({"CashInHandKey": {"type": 0, "value": "500"}})";
}

// A row with `keptAs` must have `whilePlaying` false, because the test reads the planted bytes
// before the game starts. A row with 0 warnings demands that no logged problem names the file.
const BadFile kBadFiles[] = {
    {"save.json.new", LinkOut, true, 0, nullptr},
    {"prefs.json.new", LinkOut, true, 0, nullptr},
    {"analytics.jsonl", LinkOut, false, 1, nullptr},
    {"attribution.jsonl", LinkOut, false, 1, nullptr},
    {"analytics.jsonl", HardLinkOut, false, 1, nullptr},
    {"services.json", Pipe, false, 1, nullptr},
    {"services.json", LinkToZeros, false, 1, nullptr},
    {"services.json", Huge, true, 1, nullptr},
    {"save.json", Oversized, false, 1, "save.json.unreadable"},
    {"prefs.json", Oversized, false, 1, "prefs.json.unreadable"},
    {"save.json", WrongType, false, 1, "save.json.unreadable"},
};

TEST(BadFiles, PlantedByAnotherAreNeitherFollowedNorReadBeyondMeasure) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        const TemporaryFolder folder;
        const TemporaryFolder elsewhere;
        // The link rows point at this file. It lies in a second folder, so any change to it means
        // that a write left the data folder.
        const std::string outside = elsewhere.File("precious");
        elsewhere.Write("precious", "mine");
        std::string planted;
        if (!bad.whilePlaying) bad.plant(folder.File(bad.name), outside);
        // Read only where a copy is expected: reading the pipe would block here, and the endless
        // file would never finish.
        if (bad.keptAs) planted = folder.Read(bad.name);

        const support::LogCapture log;
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        // Gets the game past loading before the second group of files is planted; the claim then
        // makes it save with them in place.
        Play(driver, "until shop");
        if (bad.whilePlaying) bad.plant(folder.File(bad.name), outside);
        Play(driver, kClaim);
        driver.Quit();

        EXPECT_EQ(elsewhere.Read("precious"), "mine");
        EXPECT_THAT(log.problems, Contains(HasSubstr(bad.name)).Times(bad.warnings));
        if (bad.keptAs) {
            EXPECT_EQ(folder.Read(bad.keptAs), planted);
        }
        // The claim is saved all the same.
        EXPECT_EQ(*engine::Json::Parse(folder.Read("save.json"))->Find("CashInHandKey")->Find("value"), 150);
        // The balance of 150 holds in every row, even where the refused save says 500, so nothing
        // of a refused file is counted. The claim must reach the preferences as well.
        EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("TimeStamp"));
    }
}

TEST(BadFlags, ADataFolderThatCannotHoldASaveEndsEitherProgramWithOneLine) {
    const TemporaryFolder folder;
    folder.Write("a file", "mine");
    const std::string readOnly = folder.File("read-only");
    fs::create_directory(readOnly);
    // The owner can list and enter this folder but create nothing in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // No path at all, a path that is a plain file, and a place where the system lets nobody create
    // a folder.
    std::vector<std::string> folders = {"", folder.File("a file"), "/proc/nope"};
    if (geteuid() != 0) folders.push_back(readOnly);  // Permissions do not hold back the superuser.
    for (const std::string& dataFolder : folders) {
        for (const char* program : {GAME_PROGRAM, PLAYTEST_PROGRAM}) {
            SCOPED_TRACE(std::string(program) + " --data-dir " + dataFolder);
            const support::Ending ending = support::RunProgram({program, "--data-dir", dataFolder});
            EXPECT_EQ(ending.status, 2);
            // The pattern must match the whole output, so a second line or a missing line end
            // fails.
            EXPECT_THAT(ending.errors, testing::MatchesRegex("[^\n]*--data-dir[^\n]*\n"));
        }
    }
    EXPECT_EQ(folder.Read("a file"), "mine");
}

/// Every name in the folder with its content.
std::map<std::string, std::string> Contents(const TemporaryFolder& folder) {
    std::map<std::string, std::string> contents;
    // Does not descend into folders; each entry is read as a file, so a new, removed or altered
    // file makes two snapshots differ.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename();
        contents[name] = folder.Read(name);
    }
    return contents;
}

TEST(Folders, InUseByOneGameAreLeftAloneByASecondThatSaysSo) {
    const TemporaryFolder folder;
    folder.Write("save.json", kGoodSave);
    // Stays alive to the end of the test and so keeps the folder in use while the other programs
    // run.
    playtest::Driver first({.game = {.dataFolder = folder.Path()}});
    Play(first, "until upgrade.number");
    // Taken after the first game has started, since starting may itself change the folder.
    const auto before = Contents(folder);

    const TemporaryFolder scripts;
    // These steps would replace both files, so an unchanged folder shows that the program stopped
    // before running them.
    scripts.Write("write.play", "given save.json {}\nservices {}\nuntil upgrade.number");
    const std::vector<std::string> second[] = {
        {GAME_PROGRAM, "--data-dir", folder.Path()},
        {PLAYTEST_PROGRAM, "--data-dir", folder.Path(), scripts.File("write.play")}};
    for (const std::vector<std::string>& arguments : second) {
        SCOPED_TRACE(arguments.front());
        const support::Ending ending = support::RunProgram(arguments);
        EXPECT_NE(ending.status, 0);
        EXPECT_THAT(ending.errors, testing::MatchesRegex("[^\n]*in use[^\n]*\n"));
        EXPECT_EQ(Contents(folder), before);
    }
}

TEST(Folders, TakeThePlaytestToolsWritesWithoutFollowingLinksOut) {
    // Each step is paired with the file it writes, where the link is placed.
    const std::pair<const char*, const char*> steps[] = {{"given save.json {}", "save.json"},
                                                         {"services {}", "services.json"},
                                                         {"monkey 0.2", "services.json"}};
    for (const auto& [step, name] : steps) {
        SCOPED_TRACE(step);
        const TemporaryFolder folder;
        const TemporaryFolder elsewhere;
        elsewhere.Write("precious", "mine");
        fs::create_symlink(elsewhere.File("precious"), folder.File(name));
        playtest::Driver driver({.game = {.dataFolder = folder.Path()}});
        Play(driver, step);
        EXPECT_EQ(elsewhere.Read("precious"), "mine");
        EXPECT_NE(folder.Read(name), "");
    }
}

}  // namespace
