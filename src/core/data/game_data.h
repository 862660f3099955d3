#pragma once

#include <string_view>

#include "core/data/skins_data_db.h"

namespace engine {
class Store;
}

namespace KestrumStudio::Plugin {

struct PlayerData {
    int levelsPlayed = 0;
    int currentNumberLevel = 0;
    int currentIncomeLevel = 0;
};

struct GameSettings {
    bool musicOn = false;
    bool hapticsOn = false;
};

/// Only cash has a balance.
enum class CurrencyType { Cash = 0, Gold = 1 };

struct Currency {
    CurrencyType type;
    int value;

    Currency(CurrencyType currencyType, int amount) : type(currencyType), value(amount) {}
};

/// The four records that outlive the process, each under its own key of the save file.
struct GameData {
    static constexpr std::string_view PlayerDataKey = "PlayerDataKey";
    static constexpr std::string_view GameSettingsKey = "GameSettingsKey";
    static constexpr std::string_view CashInHandKey = "CashInHandKey";
    static constexpr std::string_view SkinsDataKeyDB = "SkinsDataKey";

    Plugin::PlayerData playerData;
    GameSettings gameSetting;
    Currency cashInHand{CurrencyType::Cash, 0};
    ::SkinsDataDB _skinsDataDB;

    Plugin::PlayerData& PlayerData() { return playerData; }
    GameSettings& GameSetting() { return gameSetting; }
    Currency& CashInHand() { return cashInHand; }
    ::SkinsDataDB& SkinsDataDB() { return _skinsDataDB; }

    /// Lays what is stored over the authored values. What is missing or unusable keeps its authored value.
    /// Main thread only, as is every save.
    void LoadData();
    /// Everything but the skins.
    void SaveAllData() const;
    void SavePlayerData() const;
    void SaveCashInHandData() const;
    void SaveGameSettingsData() const;
    void SaveSkinsData() const;

private:
    void LoadSkinsData(engine::Store& store);
};

}  // namespace KestrumStudio::Plugin
