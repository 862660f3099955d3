/*
 * Runs a DataHandler against the save file: raw records go in, a handler is spawned over them, and
 * what it holds, writes back and logs is compared with expected text. Load stands for a process
 * start, so a test that loads twice shows what survives through the save file alone. StoreSkins
 * and Skins translate between skin records and a short notation, which lets a whole repair be read
 * as one string before and one after.
 */
#include "core/data/data_handler.h"

#include <climits>

#include "engine/storage/store.h"
#include "support/engine_test.h"

namespace {

using namespace KestrumStudio::Plugin;
using enum CurrencyType;
using engine::Json;
using engine::SaveFile;
using testing::Contains;
using testing::ElementsAre;

struct SavedData : support::EngineTest {
    const SkinIdSO a{"a"}, b{"b"}, c{"c"};
    // Empty until the first Load; each later Load destroys the object behind it and points it at a
    // new one.
    engine::Ref<DataHandler> data;

    /// As a new process would: with 100 cash and three skins, the first owned and equipped.
    void Load() {
        // The old handler goes first, so that two never work on the same records and only the save
        // file carries values across.
        if (data) data->Object().DestroyNow();
        // Only the lines are cleared here, so a check of log.lines sees the latest load alone.
        log.lines.clear();
        Spawn([this](engine::SceneObject& object) {
            data = object.Add<DataHandler>();
            // These values are in place before the handler reads its records, so they are what a
            // missing or unusable field falls back to: the income level 4 and the 100 cash show up
            // again in the tests below.
            data->gameData = {{.currentIncomeLevel = 4}, {.musicOn = true}, {Cash, 100}};
            data->GetAllSkinsData() = {{{SkinType::Flags, {{&a, true, true}, {&b}, {&c}}}}};
        });
    }
    static void Store(std::string_view key, const std::string& json) {
        // The text has to be valid JSON, because value() is taken without a check. Damage is
        // therefore expressed as well-formed JSON with wrong contents.
        SaveFile::Get().Set(key, Json::Parse(json).value());
    }
    static std::string Stored(std::string_view key) {
        const Json* record = SaveFile::Get().Find(key);
        // A missing record gives an empty text, which no stored record can dump to, so comparing
        // with "" means that nothing was written.
        return record ? record->Dump() : "";
    }

    /// Skins are written as their id, or "?" for none, with "+" when owned and "*" when equipped. Each string
    /// is a list of flags.
    static void StoreSkins(std::initializer_list<std::string> lists) {
        Json::Array types;
        for (const std::string& skins : lists) {
            Json::Array list;
            std::istringstream words(skins);
            for (std::string word; words >> word;) {
                // The id is the first character and the marks are searched for in the whole word:
                // "b+*" gives id "b", owned and equipped. A "?" is stored as it is and matches
                // none of the three ids.
                list.emplace_back(Json::Object{{"SkinIdSO", word.substr(0, 1)},
                                               {"IsSkinPurchased", word.find('+') != word.npos},
                                               {"IsSkinSelected", word.find('*') != word.npos}});
            }
            // Every list gets the same type number, so passing two strings makes two competing
            // lists of flags.
            types.emplace_back(Json::Object{{"SkinType", 1}, {"_skinsDataDBList", std::move(list)}});
        }
        SaveFile::Get().Set("SkinsDataKey", Json::Object{{"_skinsTypeDBList", std::move(types)}});
    }
    static void StoreSkins(const std::string& skins) { StoreSkins({skins}); }
    std::string Skins() const {
        std::string text;
        for (const SkinDB& skin : data->GetAllSkinsData().GetSkinTypeByType(SkinType::Flags)->GetAllSkins()) {
            // Each skin adds a leading space and the first one is cut off at the end, so the list
            // must not be empty. Owned comes before equipped, hence expected texts say "+*" and
            // not "*+".
            text += " " + (skin.SkinIdSO ? skin.SkinIdSO->id : "?");
            text += std::string(skin.IsSkinPurchased ? "+" : "") + (skin.IsSkinSelected ? "*" : "");
        }
        return text.substr(1);
    }
};

TEST_F(SavedData, AFirstStartWritesTheAuthoredRecordsButNotTheSkins) {
    Load();
    EXPECT_EQ(Stored("PlayerDataKey"), R"({"levelsPlayed":0,"currentNumberLevel":0,"currentIncomeLevel":4})");
    EXPECT_EQ(Stored("GameSettingsKey"), R"({"musicOn":true,"hapticsOn":false})");
    EXPECT_EQ(Stored("CashInHandKey"), R"({"type":0,"value":100})");
    EXPECT_EQ(Stored("SkinsDataKey"), "");
}

TEST_F(SavedData, WhatWasSavedComesBack) {
    Load();
    data->GetPlayerData().levelsPlayed = 9;
    data->SavePlayerData();
    data->GetGameSettings().musicOn = false;
    data->UpdateSettingsData();
    // No save call follows this one, yet the 70 that is left is found after the next load: a
    // change of cash is stored by itself, unlike the edits around it.
    data->MinusCurrency({Cash, 30}, true);
    data->GetAllSkinsData().GetSkinTypeByType(SkinType::Flags)->SetSkinPurchasedStatusById(&c, true);
    data->SaveSkinsData();
    Load();
    EXPECT_EQ(data->GetPlayerData().levelsPlayed, 9);
    EXPECT_FALSE(data->GetGameSettings().musicOn);
    EXPECT_EQ(data->GetCurrencyValue(Cash), 70);
    EXPECT_EQ(Skins(), "a+* b c+");
    EXPECT_THAT(log.lines, ElementsAre("Self Loaded Data Data"));
}

TEST_F(SavedData, CashAnnouncesEachChangeRefusesAnOverdraftAndStopsAtItsLimit) {
    Load();
    // Holds the old value, the new value and the animate flag of each announcement.
    std::vector<std::tuple<int, int, bool>> changes;
    DataHandler::OnCurrencyValueUpdate.Connect(this, [&](const Currency& cash, int old, bool animate) {
        changes.emplace_back(old, cash.value, animate);
    });
    data->AddCurrency({Cash, 25}, false);
    // Only cash was authored, so gold has no entry to add to: nothing is announced, and the value
    // still reads 0 at the end.
    data->AddCurrency({Gold, 25}, true);
    EXPECT_FALSE(data->MinusCurrency({Gold, 1}, true));
    // The balance is 125 here, so 126 is refused without an announcement, while exactly 125 is
    // accepted and leaves 0.
    EXPECT_FALSE(data->MinusCurrency({Cash, 126}, true));
    EXPECT_TRUE(data->MinusCurrency({Cash, 125}, true));
    EXPECT_THAT(changes, ElementsAre(std::tuple(100, 125, false), std::tuple(125, 0, true)));

    // From 0 the first call reaches INT_MAX - 1; adding 5 would overflow, so the value stays at
    // INT_MAX.
    data->AddCurrency({Cash, INT_MAX - 1}, true);
    data->AddCurrency({Cash, 5}, true);
    EXPECT_EQ(Stored("CashInHandKey"), R"({"type":0,"value":2147483647})");
    EXPECT_EQ(data->GetCurrencyValue(Gold), 0);
}

TEST_F(SavedData, ADamagedFieldCostsOnlyItselfAndGivesAWarning) {
    Store("PlayerDataKey", R"({"levelsPlayed": -3, "currentNumberLevel": 8, "currentIncomeLevel": "many"})");
    Store("GameSettingsKey", "[]");
    Store("CashInHandKey", R"({"value": 1e30})");
    Load();
    EXPECT_EQ(Stored("PlayerDataKey"), R"({"levelsPlayed":0,"currentNumberLevel":8,"currentIncomeLevel":4})");
    EXPECT_TRUE(data->GetGameSettings().musicOn);
    EXPECT_EQ(data->GetCurrencyValue(Cash), INT_MAX);
    // One warning for each bad part: the negative count, the text in place of a number, the
    // settings that are a list, and the cash beyond the range of int. The level 8 beside them is
    // kept.
    EXPECT_EQ(log.problems.size(), 4u);
}

TEST_F(SavedData, SkinsThatLostTheirIdentityAreRepairedByPositionAndSaved) {
    // The first two records take the ids of the first two authored skins, the third already names
    // c, and the fourth has no skin left to stand for, so it goes.
    StoreSkins("?+ ?+* c ?+");
    Load();
    EXPECT_EQ(Skins(), "a+ b+* c");
    EXPECT_EQ(Stored("SkinsDataKey").find("null"), std::string::npos);
    EXPECT_THAT(log.lines, Contains("Manually Added Data"));
    // The repaired records were written back, so the second load finds nothing to repair.
    Load();
    EXPECT_THAT(log.lines, Contains("Self Loaded Data Data"));
}

TEST_F(SavedData, EachSkinHasOneRecordEachRecordASkinAndExactlyOneIsEquipped) {
    // Stored text on the left, loaded text on the right. Stored order is kept and missing skins
    // are appended with their authored ownership, so "c+*" gains "a+" and "b". With several
    // equipped the first one wins, and with none the first skin is equipped. Of two records for b,
    // one owned is enough.
    const std::pair<const char*, const char*> cases[] = {
        {"", "a+* b c"},
        {"c+*", "c+* a+ b"},
        {"a+ b+ c", "a+* b+ c"},
        {"a+ b+* c+*", "a+ b+* c+"},
        {"a+ ?+* c+", "a+* c+ b"},  // A record that names no skin is dropped.
        {"a+* b b+ c", "a+* b+ b+ c"},
    };
    for (const auto& [stored, loaded] : cases) {
        StoreSkins(stored);
        Load();
        EXPECT_EQ(Skins(), loaded) << stored;
    }
    // A second list of flags would never be read, but what it owns stays owned.
    StoreSkins({"a+*", "c+*"});
    Load();
    // From the second list c keeps its ownership but not its equipped mark, since a is already
    // equipped.
    EXPECT_EQ(Skins(), "a+* b c+");
    EXPECT_EQ(data->GetAllSkinsData()._skinsTypeDBList.size(), 1u);

    // A record of the wrong kind, one without lists, and a list with unusable entries each lead
    // back to the authored skins.
    for (const char* stored : {"7", "{}", R"({"_skinsTypeDBList": [null, {"SkinType": 0}]})"}) {
        Store("SkinsDataKey", stored);
        Load();
        EXPECT_EQ(Skins(), "a+* b c") << stored;
    }
}

}  // namespace
