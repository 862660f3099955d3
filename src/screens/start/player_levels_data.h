#pragma once

#include "core/data/game_data.h"

/// One row of the upgrade table. A price is that of reaching the row.
struct PlayerLevelsData {
    int numberLevel;
    KestrumStudio::Plugin::Currency increaseNumberPrice;
    float incomeLevel;
    KestrumStudio::Plugin::Currency increaseIncomePrice;
};

/// The saved starting-number level is the starting number itself, except that level 0 starts at 2. So the
/// first upgrade leads to this level, at the price of row 1.
inline constexpr int kFirstNumberUpgrade = 3;
