#pragma once

#include "core/data/data_handler.h"

namespace support {

/// The records that the game saves, to read or to change in place.
struct SavedData {
    static KestrumStudio::Plugin::DataHandler& Data() {
        return KestrumStudio::Plugin::DataHandler::Instance();
    }
    static KestrumStudio::Plugin::PlayerData& Player() { return Data().GetPlayerData(); }
    static int& Cash() { return Data().gameData.cashInHand.value; }
};

}  // namespace support
