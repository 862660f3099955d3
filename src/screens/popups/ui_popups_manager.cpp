/*
 * Decides once, as the component starts, whether to open the rating popup, from the number of
 * levels played and a runtime flag that tells whether the player comes from a completed level. The
 * flag separates the two cases, so at most one of them opens the popup.
 */
#include "screens/popups/ui_popups_manager.h"

#include "core/data/data_handler.h"
#include "core/runtime_data.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "screens/popups/ui_rateus_popup.h"

namespace {

using namespace KestrumStudio::Plugin;

constexpr int kLevelsBeforeAskingAtLaunch = 5;
constexpr int kLevelsBeforeAskingAfterRun = 3;
constexpr std::string_view kShownKey = "IsRateUsPanelShown";

}  // namespace

void UIPopupsManager::OnStart() {
    _totalCompletedLevelsCount = DataHandler::Instance().GetPlayerData().levelsPlayed;
    ShowRateUsDialog();
}

void UIPopupsManager::ShowRateUsDialog() {
    const bool afterRun = RuntimeData::Instance().IsComingFromGamePlayAfterCompletingLevel;
    engine::Preferences& preferences = engine::Preferences::Get();
    if (!afterRun && _totalCompletedLevelsCount > kLevelsBeforeAskingAtLaunch) {
        engine::Log("1");
        _uIRateusPopup->Show();
    }
    // A key that was never stored reads as "false", so the first return from a completed level
    // with 4 or more played asks, and 3 is still too few.
    if (afterRun && _totalCompletedLevelsCount > kLevelsBeforeAskingAfterRun &&
        preferences.GetString(kShownKey, "false") == "false") {
        engine::Log("2");
        _uIRateusPopup->Show();
        preferences.Set(kShownKey, "true");
    }
}
