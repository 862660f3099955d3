#include "core/data/game_data.h"

#include "core/data/stored_record.h"
#include "core/data/stored_skins.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"

namespace KestrumStudio::Plugin {
namespace {

StoredRecord Stored(std::string_view key) {
    return {engine::SaveFile::Get().Find(key), key};
}

void Save(std::string_view key, engine::Json::Object fields) {
    engine::SaveFile::Get().Set(key, std::move(fields));
}

}  // namespace

void GameData::LoadData() {
    const StoredRecord player = Stored(PlayerDataKey);
    player.Read("levelsPlayed", playerData.levelsPlayed);
    player.Read("currentNumberLevel", playerData.currentNumberLevel);
    player.Read("currentIncomeLevel", playerData.currentIncomeLevel);

    const StoredRecord settings = Stored(GameSettingsKey);
    settings.Read("musicOn", gameSetting.musicOn);
    settings.Read("hapticsOn", gameSetting.hapticsOn);

    // The balance is cash, whatever type is stored with it.
    Stored(CashInHandKey).Read("value", cashInHand.value);

    LoadSkinsData();
    SaveAllData();
}

void GameData::LoadSkinsData() {
    const engine::Json* stored = engine::SaveFile::Get().Find(SkinsDataKeyDB);
    if (!stored) return;
    ::SkinsDataDB loaded = stored_skins::Read(*stored, _skinsDataDB);
    const bool repaired = stored_skins::RepairByPosition(loaded, _skinsDataDB);
    stored_skins::RestoreInvariants(loaded, _skinsDataDB);
    _skinsDataDB = std::move(loaded);
    // The damaged file is kept; what was ignored of the tree goes, so that the next load warns no more.
    if (engine::SaveFile::Get().IsDamaged()) SaveSkinsData();
    if (!repaired) return engine::Log("Self Loaded Data Data");
    SaveSkinsData();
    engine::Log("Manually Added Data");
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
