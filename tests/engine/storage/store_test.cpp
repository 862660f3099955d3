#include "engine/storage/store.h"

#include <filesystem>

#include "support/engine_test.h"
#include "support/full_disk.h"

namespace engine {
namespace {

struct Stores : testing::Test {
    void Save(int cash) const { Storage(folder.Path()).saveFile.Set("cash", cash); }
    Json Cash() const {
        const Storage storage(folder.Path());
        const Json* cash = storage.saveFile.Find("cash");
        return cash ? *cash : Json();
    }

    support::LogCapture log;
    support::TemporaryFolder folder;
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

    std::filesystem::remove(path);
    SaveFile::Get().Set("cash", 5);
    engine.Frame(0.01f);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Stores, EveryUnreadableFileIsKeptAndTheBackupIsLoaded) {
    Save(1);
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

    for (int frame = 0; frame < 200; ++frame) storage.Flush();
    EXPECT_EQ(Cash(), Json(2));
}

TEST(Device, OpensOnlyWebAddresses) {
    const support::LogCapture log;
    support::FakeDevice device;
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/"}) device.OpenUrl(url);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace engine
