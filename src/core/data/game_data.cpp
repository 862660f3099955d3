/*
 * Moves the player, settings, cash and skins records between memory and the save file. Loading
 * reads stored fields over the values already in memory, which therefore serve as defaults, and
 * writes the result back. The skins take a longer path: they are read against the tree in memory,
 * repaired, made consistent and only then put in its place.
 */
#include "core/data/game_data.h"

#include "core/data/stored_record.h"
#include "core/data/stored_skins.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"

namespace KestrumStudio::Plugin {
namespace {

void Save(std::string_view key, engine::Json::Object fields) {
    engine::SaveFile::Get().Set(key, std::move(fields));
}

}  // namespace

void GameData::LoadData() {
    engine::Store& store = engine::SaveFile::Get();
    const StoredRecord player(store.Find(PlayerDataKey), PlayerDataKey, store);
    player.Read("levelsPlayed", playerData.levelsPlayed);
    player.Read("currentNumberLevel", playerData.currentNumberLevel);
    player.Read("currentIncomeLevel", playerData.currentIncomeLevel);

    const StoredRecord settings(store.Find(GameSettingsKey), GameSettingsKey, store);
    settings.Read("musicOn", gameSetting.musicOn);
    settings.Read("hapticsOn", gameSetting.hapticsOn);

    // The balance is cash, whatever type is stored with it.
    const StoredRecord cash(store.Find(CashInHandKey), CashInHandKey, store);
    cash.Read("value", cashInHand.value);
    // This only checks the stored type. The type in memory is not assigned, and it is the one that
    // the next save writes.
    cash.Expect("type", static_cast<int>(CurrencyType::Cash));

    LoadSkinsData(store);
    SaveAllData();
}

void GameData::LoadSkinsData(engine::Store& store) {
    const engine::Json* stored = store.Find(SkinsDataKeyDB);
    // With no stored tree the authored one stays in use, and this load writes nothing under the
    // skins key.
    if (!stored) return;
    const StoredRecord tree(stored, "skins tree", store);
    ::SkinsDataDB loaded = stored_skins::Read(tree, _skinsDataDB, store);
    // The repair has to come before RestoreInvariants, which drops the records that still have no
    // identity.
    const bool repaired = stored_skins::RepairByPosition(loaded, _skinsDataDB);
    if (stored_skins::RestoreInvariants(loaded, _skinsDataDB))
        tree.WarnOfDamage("Saved skins that no list of this game can hold are dropped.");
    // Until here the member is the authored tree that the steps above compare with, so it is
    // replaced last. Pointers into its old lists end here.
    _skinsDataDB = std::move(loaded);
    // What was repaired or ignored of the tree goes, so that the next load warns no more. A tree that is
    // written back as it was stored changes nothing.
    SaveSkinsData();
    engine::Log("{}", repaired ? "Manually Added Data" : "Self Loaded Data Data");
}

void GameData::SaveAllData() const {
    SaveGameSettingsData();
    SaveCashInHandData();
    SavePlayerData();
}

void GameData::SavePlayerData() const {
    Save(PlayerDataKey, {{"levelsPlayed", playerData.levelsPlayed},
                         {"currentNumberLevel", playerData.currentNumberLevel},
                         {"currentIncomeLevel", playerData.currentIncomeLevel}});
}

void GameData::SaveCashInHandData() const {
    Save(CashInHandKey, {{"type", static_cast<int>(cashInHand.type)}, {"value", cashInHand.value}});
}

void GameData::SaveGameSettingsData() const {
    Save(GameSettingsKey, {{"musicOn", gameSetting.musicOn}, {"hapticsOn", gameSetting.hapticsOn}});
}

void GameData::SaveSkinsData() const {
    engine::SaveFile::Get().Set(SkinsDataKeyDB, stored_skins::Write(_skinsDataDB));
}

}  // namespace KestrumStudio::Plugin
