#pragma once

#include <cstdint>
#include <string_view>

#include "core/data/game_data.h"
#include "core/singelton.h"
#include "engine/base/signal.h"

namespace KestrumStudio::Plugin {

/// Owns the saved records, and loads them when it is created. It changes and saves the cash itself; callers
/// change the other records in place and then save them. Main thread only, with nothing locked.
class DataHandler : public ::Singelton<DataHandler> {
public:
    /// After every change of the cash: the new balance, the old one, and whether to animate the change.
    static inline engine::Signal<const Currency&, int, bool> OnCurrencyValueUpdate;

    bool debug = false;
    /// Authored with a new player's values.
    GameData gameData;

    PlayerData& GetPlayerData() { return gameData.PlayerData(); }
    GameSettings& GetGameSettings() { return gameData.GameSetting(); }
    SkinsDataDB& GetAllSkinsData() { return gameData.SkinsDataDB(); }

    int GetCurrencyValue(CurrencyType type) const;
    /// The balance stops at the limit of 32 bits.
    void AddCurrency(Currency currency, bool updateCurrencyOnEventReceived);
    /// Answers whether the balance was enough to pay.
    bool MinusCurrency(Currency currency, bool updateCurrencyOnEventReceived);

    void SavePlayerData() const { gameData.SavePlayerData(); }
    void UpdateSettingsData() const { gameData.SaveGameSettingsData(); }
    void SaveSkinsData() const { gameData.SaveSkinsData(); }
    /// Everything but the skins.
    void SaveAllData() const { gameData.SaveAllData(); }

    void Init() { LoadAllData(); }
    void LoadAllData() { gameData.LoadData(); }
    void Log(std::string_view message) const;

protected:
    void OnCreate() override;

private:
    bool HasBalance(CurrencyType type) const;
    void ChangeCash(std::int64_t change, bool updateCurrencyOnEventReceived);
};

}  // namespace KestrumStudio::Plugin
