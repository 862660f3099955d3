/*
 * Checks that the save file and the preferences survive damage, a full disk and foreign entries in
 * their folder. Most tests write through a Storage, harm something on disk, and open another
 * Storage to see what comes back. A Storage writes its changes on Flush and also when it is
 * destroyed, so the scope around one decides what is on disk at the next check. Problems are
 * gathered in a log, which shows whether they were reported and how often.
 */
#include "engine/storage/store.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/storage/files.h"

#include "support/engine_test.h"
#include "support/full_disk.h"

namespace engine {
namespace {

struct Stores : testing::Test {
    // The temporary Storage dies at the end of the statement, and that writes the file.
    void Save(int cash) const { Storage(folder.Path()).saveFile.Set("cash", cash); }
    // Returns a copy, since the value found belongs to a Storage that dies here. A missing key
    // gives a default Json.
    Json Cash() const {
        const Storage storage(folder.Path());
        const Json* cash = storage.saveFile.Find("cash");
        return cash ? *cash : Json();
    }

    support::LogCapture log;
    support::TemporaryFolder folder;
    // Built from folder, so it must stay declared after it.
    const std::string path = folder.File("save.json");
};

TEST_F(Stores, AFrameIsWrittenAsOneAndNothingIsWrittenWhenNothingChanged) {
    support::FakeDevice device;
    Engine engine({.dataFolder = folder.Path()});
    SaveFile::Get().Set("cash", 5);
    SaveFile::Get().Set("skin", "plain");
    EXPECT_EQ(folder.Read("save.json"), "");
    engine.Frame(0.01f);
    EXPECT_EQ(Json::Parse(folder.Read("save.json")), Json::Parse(R"({"cash": 5, "skin": "plain"})"));

    // With the file gone, a needless write would show. The empty folder also proves that the first
    // write left no temporary or backup file behind.
    std::filesystem::remove(path);
    SaveFile::Get().Set("cash", 5);
    engine.Frame(0.01f);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Stores, EveryUnreadableFileIsKeptAndTheBackupIsLoaded) {
    Save(1);
    // The second save turns the first into the backup, so a damaged file falls back to 1.
    Save(2);
    const std::pair<std::string, std::string> damage[] = {{"{\"cash\": ", "save.json.unreadable"},
                                                          {"[3]", "save.json.unreadable-2"},
                                                          {"\xff\x01", "save.json.unreadable-3"}};
    for (const auto& [content, keptAs] : damage) {
        folder.Write("save.json", content);
        log.problems.clear();
        EXPECT_EQ(Cash(), Json(1));
        EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr(keptAs)));
    }
    // Read after all three rounds, to show that no later file took the place of an earlier one.
    for (const auto& [content, keptAs] : damage) EXPECT_EQ(folder.Read(keptAs), content);
}

TEST_F(Stores, AFullDiskWarnsOnceKeepsTheOldFileAndIsTriedAgain) {
    Save(1);
    Storage storage(folder.Path());
    storage.saveFile.Set("cash", 2);
    storage.preferences.Set("stamp", "now");
    {
        const support::FullDisk full;
        for (int frame = 0; frame < 200; ++frame) storage.Flush();
    }
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("save.json cannot be written")));
    EXPECT_EQ(Cash(), Json(1));
    EXPECT_EQ(folder.Read("prefs.json"), "");

    // There is no new Set: the changes that failed are still pending. The loop leaves room for a
    // retry that does not come on the first flush.
    for (int frame = 0; frame < 200; ++frame) storage.Flush();
    EXPECT_EQ(Cash(), Json(2));
}

/// A value as large as a newer game, or another program, might leave in the file.
Json LongList(int count) {
    Json::Array numbers(static_cast<std::size_t>(count), Json(12));
    return numbers;
}

TEST_F(Stores, NeverWriteAFileTheirReaderRefusesAndKeepTheProgress) {
    struct Case {
        const char* name;
        Json unknown;
        /// Whether it still fits beside the game's values.
        bool isKept;
    };
    // Written compactly, each 12 takes three bytes with its comma, about 600 KB in all; one number
    // to a line would take more. The text alone makes a file of kLargestFile - 6 bytes with its
    // key and braces, and the cash entry adds nine, three too many.
    const Case cases[] = {{"a list that fits when written compactly", LongList(200'000), true},
                          {"a text that leaves no room", Json(std::string(kLargestFile - 20, 'x')), false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        folder.Write("save.json", Json(Json::Object{{"unknown", test.unknown}}).Dump());
        log.problems.clear();
        for (int cash = 1; cash <= 3; ++cash) Save(cash);  // Each file is the backup of the next.

        const Storage storage(folder.Path());
        ASSERT_NE(storage.saveFile.Find("cash"), nullptr);
        EXPECT_EQ(*storage.saveFile.Find("cash"), Json(3));
        EXPECT_EQ(storage.saveFile.Find("unknown") != nullptr, test.isKept);
        EXPECT_LE(folder.Read("save.json.bak").size(), kLargestFile);
        if (test.isKept) {
            EXPECT_THAT(log.problems, testing::IsEmpty());
        } else {
            // A value that had to be dropped must survive in the file set aside. The name has no
            // number because the first case set nothing aside.
            EXPECT_EQ(*Json::Parse(folder.Read("save.json.unreadable"))->Find("unknown"), test.unknown);
        }
    }
}

TEST(Storages, ComeBackAsAPairFromOneMomentWhenEitherFileIsDamaged) {
    const support::LogCapture log;
    for (const char* damaged : {"save.json", "prefs.json"}) {
        SCOPED_TRACE(damaged);
        const support::TemporaryFolder folder;
        const auto write = [&](int cash, const char* stamp) {
            Storage storage(folder.Path());
            storage.saveFile.Set("cash", cash);
            if (stamp) storage.preferences.Set("stamp", stamp);
        };
        write(1, "a");
        write(2, "b");
        write(3, nullptr);  // The preferences are left alone, and are then damaged in place.
        folder.Write(damaged, "{\"cash\": ");

        const Storage storage(folder.Path());
        // The third write backed up both files as they stood, 2 and "b". Even when just the
        // preferences are damaged, cash goes back from 3 to 2, so that both values belong to the
        // same moment.
        EXPECT_EQ(*storage.saveFile.Find("cash"), Json(2));
        EXPECT_EQ(storage.preferences.GetString("stamp"), "b");
        // The file that could be read is newer than the pair, and is kept.
        const std::string unpaired = std::string(damaged) == "save.json" ? "prefs.json" : "save.json";
        EXPECT_NE(folder.Read(unpaired + ".unpaired"), "");
    }
}

TEST_F(Stores, SetAsideWhateverStandsAtTheirNamesAndGoOnSaving) {
    const char* names[] = {"save.json.new",     "prefs.json.new", "commit.json",   "commit.json.new",
                           "save.json.bak.new", "save.json.bak",  "prefs.json.bak"};
    for (const bool whilePlaying : {false, true}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + (whilePlaying ? " while playing" : " before the start"));
            const support::TemporaryFolder here;
            here.Write("save.json", R"({"cash": 1})");
            const auto plant = [&] {
                // A directory with something in it cannot simply be overwritten, nor replaced by
                // renaming a file onto it.
                std::filesystem::create_directory(here.File(name));
                here.Write(std::string(name) + "/mine", "kept");
            };
            if (!whilePlaying) plant();
            {
                Storage storage(here.Path());
                if (whilePlaying) plant();
                storage.saveFile.Set("cash", 2);
                storage.preferences.Set("stamp", "now");
                storage.Flush();
                // This change is written when the Storage dies, so the names are used once more
                // after the first write has dealt with the directory.
                storage.saveFile.Set("cash", 3);
            }
            EXPECT_EQ(*Storage(here.Path()).saveFile.Find("cash"), Json(3));
            EXPECT_EQ(here.Read(std::string(name) + ".stray/mine"), "kept");
        }
    }
}

TEST_F(Stores, SayOnceThatNoBackupCanBeMadeAndSaveAllTheSame) {
    Save(1);
    Storage storage(folder.Path());
    // Made after the Storage has opened the folder, because opening a pipe to read normally waits
    // for a writer.
    mkfifo(folder.File("prefs.json").c_str(), 0644);  // Which cannot be copied.
    for (int cash = 2; cash <= 4; ++cash) {
        storage.saveFile.Set("cash", cash);
        storage.Flush();
    }
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("No backup can be made")));
    // Reads the file directly, as Cash() would open a new Storage on the folder with the pipe.
    EXPECT_EQ(Json::Parse(folder.Read("save.json")), Json::Parse(R"({"cash": 4})"));
}

TEST(Device, OpensOnlyWebAddresses) {
    const support::LogCapture log;
    support::FakeDevice device;
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/"}) device.OpenUrl(url);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace engine
