#include "engine/storage/store.h"

#include <filesystem>

#include "support/engine_test.h"

namespace engine {
namespace {

struct Storage : testing::Test {
    void Save(int cash) const { Store(path).Set("cash", cash); }
    Json Cash() const {
        const Store store(path);
        return store.Find("cash") ? *store.Find("cash") : Json();
    }

    support::LogCapture log;
    support::TemporaryFolder folder;
    const std::string path = folder.File("save.json");
};

TEST_F(Storage, AFrameIsWrittenAsOneAndNothingIsWrittenWhenNothingChanged) {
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

TEST_F(Storage, EveryUnreadableFileIsKeptAndTheBackupIsLoaded) {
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

TEST_F(Storage, AFullDiskWarnsOnceKeepsTheOldFileAndIsTriedAgain) {
    Save(1);
    std::filesystem::create_symlink("/dev/full", path + ".new");
    Store store(path);
    store.Set("cash", 2);
    for (int frame = 0; frame < 200; ++frame) store.Flush();
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_EQ(Cash(), Json(1));

    std::filesystem::remove(path + ".new");
    for (int frame = 0; frame < 200; ++frame) store.Flush();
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
