#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/base/random.h"
#include "resilience/play.h"

namespace {

using support::Play;
using support::TemporaryFolder;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kGoodSave = R"({"CashInHandKey": {"type": 0, "value": 5000}})";
constexpr const char* kIntoARun = R"(until upgrade.number
    tap 0.5 0.55
    until pause)";

std::string Noise() {
    engine::Dice dice(7);
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(dice.Range(0, 256));
    return bytes;
}

/// While one exists, no file can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_;
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(BadFiles, ThatCannotBeReadAreNamedAndKeptAndTheGamePlaysOn) {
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
        for (const char* name : {"save.json.unreadable", "prefs.json.unreadable", "services.json"}) {
            EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
            EXPECT_EQ(folder.Read(name), content) << name;
        }
    }
}

TEST(BadFiles, WithAnyValueInAnyFieldLeaveAGameThatCanBeWon) {
    for (const char* value :
         {"null", "\"7\"", "[{}]", "-5", "2.5", "2147483647", "9e99", "99999999999999999999"}) {
        SCOPED_TRACE(value);
        const TemporaryFolder folder;
        folder.Write("services.json", support::kNoFullScreenAds);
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
        const FullDisk full;
        Play(driver, "until upgrade.number\ntap upgrade.number\nwait 2\nexpect numberLevel 3");
    }
    EXPECT_EQ(folder.Read("save.json"), kGoodSave);
    EXPECT_THAT(log.problems, Contains(HasSubstr("save.json cannot be written")).Times(1));

    Play(driver, "wait 2");
    EXPECT_THAT(folder.Read("save.json"), HasSubstr("\"currentNumberLevel\": 3"));
}

}  // namespace
