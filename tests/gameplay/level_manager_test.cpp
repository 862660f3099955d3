/*
 * Checks which level a manager switches on for a given count of played levels, and which analytics
 * events it sends. Each load builds a new manager with six numbered levels and clears the event
 * log, so the events read afterwards belong to that load alone.
 */
#include "gameplay/level_manager.h"

#include <set>

#include "gameplay/player/runner_test.h"

namespace {

using testing::ElementsAre;

class LevelChoice : public RunnerTest {
protected:
    /// Loads a scene of six levels, and answers the number of the one that is switched on.
    int Load(int levelsPlayed, int specificLevel = 0) {
        // A test may load several times, and a manager left alive would also hear the events
        // raised for the next one.
        if (manager) manager->Object().DestroyNow();
        dataFolder.Write("analytics.jsonl", "");
        Player().levelsPlayed = levelsPlayed;
        Spawn([&](engine::SceneObject& object) {
            manager = object.Add<LevelManager>();
            manager->player = object.AddChild("player");
            manager->levelText = object.Add<engine::Label>();
            manager->OnlyPlaySpecificLevel = specificLevel != 0;
            manager->SpecificLevelToPlay = specificLevel;
            for (int i = 1; i <= 6; ++i)
                manager->levels.push_back(object.AddChild(std::to_string(i)).Add<Level>());
            // The player and every level start switched off, so whatever is active after the frame
            // was switched on by the manager.
            for (const auto& child : object.Children()) child->SetActive(false);
        });
        Frames(1);
        const auto active = manager->Object().GetAllInChildren<Level>();
        EXPECT_EQ(active.size(), 1u);
        EXPECT_TRUE(manager->player->IsActive());
        EXPECT_EQ(manager->levelText->text, "Level " + active.at(0)->Object().name);
        return std::stoi(active.at(0)->Object().name);
    }

    engine::Ref<LevelManager> manager;
};

TEST_F(LevelChoice, PlaysInOrderAndThenReplaysAnyButTheLast) {
    EXPECT_EQ(Load(0), 1);
    EXPECT_EQ(Load(5), 6);
    std::set<int> replayed;
    // With six or more levels played, the sixth must stay out of the choice. The 54 loads give
    // each of the other five the chance to turn up.
    for (int played = 6; played < 60; ++played) replayed.insert(Load(played));
    EXPECT_THAT(replayed, ElementsAre(1, 2, 3, 4, 5));
    // There is no seventh level among the six.
    EXPECT_THROW(Load(0, 7), engine::FatalError);
}

TEST_F(LevelChoice, ReportsTheStartByTheCountAndTheEndByTheLevelPlayed) {
    // With 12 played and level 5 forced, the start is reported as 13 and the rest as 5.
    Load(12, 5);
    Raise<LevelFailedEvent>();
    Raise<LevelCompleteEvent>();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Level_13_Started", "Level_Fail Level_Fail_Key=Level_5",
                                               "Level_5_Completed", "5_Levels_Completed"));
    Load(0);
    Raise<LevelCompleteEvent>();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Level_1_Started", "Level_1_Completed", "1_Levels_Completed"));
    // Level 4 sends no count of completed levels, unlike levels 1 and 5.
    Load(3);
    Raise<LevelCompleteEvent>();
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("Level_4_Started", "Level_4_Completed"));
}

}  // namespace
