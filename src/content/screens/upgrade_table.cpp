/*
 * Reads the upgrade table from an asset, one row for each saved level, and checks it as it goes. A
 * row's index decides its number, which the asset has to repeat, while income has to rise from row
 * to row. A bad entry is reported with Fail on its own node.
 */
#include "content/screens/upgrade_table.h"

#include <algorithm>

#include "engine/base/format.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
namespace {

using KestrumStudio::Plugin::Currency;
using KestrumStudio::Plugin::CurrencyType;

Currency ReadPrice(const engine::AssetNode& price) {
    return {CurrencyType::Cash, price.Int(0)};
}

/// The run starts from the saved level, not from the table, so the table must agree with it.
int NumberOfRow(int row) {
    // If kFirstNumberUpgrade were 3, rows 0 to 4 would give kFirstNumber, 3, 3, 3 and 4. Numbers
    // can repeat, so they are not held to rise as income is.
    return row == 0 ? NumberBehaviour::kFirstNumber : std::max(row, kFirstNumberUpgrade);
}

}  // namespace

UpgradeTable::UpgradeTable(const engine::AssetNode& table) {
    for (const engine::AssetNode& row : table.Items()) {
        row.AllowOnly({"number", "numberPrice", "income", "incomePrice"});
        // The row has not been added yet, so the size is its index.
        const int number = NumberOfRow(static_cast<int>(rows.size()));
        if (row["number"].Int() != number)
            row["number"].Fail(engine::Format("must be {}, the number that this level starts with", number));
        const float income = row["income"].Float(0);
        if (!rows.empty() && income <= rows.back().incomeLevel)
            row["income"].Fail("must be more than in the row before");
        rows.push_back({number, ReadPrice(row["numberPrice"]), income, ReadPrice(row["incomePrice"])});
    }
    // The row at index kFirstNumberUpgrade has to exist, hence one row more than that value.
    if (rows.size() <= kFirstNumberUpgrade)
        table.Fail(engine::Format("needs at least {} rows", kFirstNumberUpgrade + 1));
}

}  // namespace content
