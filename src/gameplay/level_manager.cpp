/*
 * Chooses the level at the start from the saved count of levels played, activates it and then the
 * player, and logs the start, completion and failure of levels. `levelsPlayed` begins as that
 * saved count and may then be replaced by another index into `levels`.
 */
#include "gameplay/level_manager.h"

#include "core/data/data_handler.h"
#include "core/events/listen_while_enabled.h"
#include "core/firebase_setup.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

using engine::Format;
using KestrumPlugin::FirebaseSetup;

namespace {

constexpr int kLevelsPerMilestone = 5;

}  // namespace

Level& LevelManager::ChosenLevel() const {
    // Stops an empty list, a negative count or a specific level out of range before the cast
    // below, which would turn a negative index into a huge one.
    if (levelsPlayed < 0 || levelsPlayed >= std::ssize(levels))
        throw engine::FatalError(Format("There is no level {} among {}", LevelNumber(), levels.size()));
    return *levels[static_cast<std::size_t>(levelsPlayed)];
}

void LevelManager::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &LevelManager::OnLevelComplete, &LevelManager::OnLevelFailed);
}

void LevelManager::OnStart() {
    levelsPlayed = KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().levelsPlayed;
    // Logged before the index can be replaced: 12 levels played gives "Level_13_Started" even if
    // only 10 exist. The 64-bit sum keeps the largest int from overflowing.
    FirebaseSetup::Instance().LogEvent(Format("Level_{}_Started", std::int64_t{levelsPlayed} + 1));

    const int count = static_cast<int>(levels.size());
    if (levelsPlayed >= count) levelsPlayed = engine::Random::Get().Range(0, count - 1);
    // Comes last, so it overrides both the saved and the random choice. It counts from 1: a 3
    // picks index 2.
    if (OnlyPlaySpecificLevel) levelsPlayed = SpecificLevelToPlay - 1;

    ChosenLevel().Object().SetActive(true);
    if (levelText) levelText->text = Format("Level {}", LevelNumber());
    player->SetActive(true);
}

void LevelManager::OnLevelComplete(const LevelCompleteEvent&) {
    const int level = LevelNumber();
    FirebaseSetup::Instance().LogEvent(Format("Level_{}_Completed", level));
    // Levels 1, 5, 10, 15 and so on log this second event as well.
    if (level == 1 || level % kLevelsPerMilestone == 0)
        FirebaseSetup::Instance().LogEvent(Format("{}_Levels_Completed", level));
}

void LevelManager::OnLevelFailed(const LevelFailedEvent&) {
    FirebaseSetup::Instance().LogEvent("Level_Fail", "Level_Fail_Key", Format("Level_{}", LevelNumber()));
}
