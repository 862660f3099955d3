// A glass wall too strong for the runner shows it, and one that breaks does not.

#include <gmock/gmock.h>

#include "content/levels/wall_refusal.h"
#include "engine/scene/world.h"
#include "gameplay/level_manager.h"
#include "gameplay/track/glass_wall_obstacle.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace {

class WallRefusalTest : public testing::Test {
protected:
    // The files are written and the list chosen before Boot, so that the game starts on this one
    // level. It has two walls, of strength 1 and 50: the first is meant to break and the second to
    // hold.
    WallRefusalTest() {
        driver.WriteDataFile("list.json", R"({"levels": ["walls.json"]})");
        driver.WriteDataFile("walls.json",
                             R"({"name": "Walls", "track": [{"kind": "ground", "z": -4, "length": 10,
            "rails": "both"}], "finish": 5, "walls": [1, 50]})");
        driver.GameSettings().content.levelList = driver.GameSettings().dataFolder + "/list.json";
        driver.Boot();
    }

    /// The weaker wall first.
    static std::vector<content::WallRefusal*> Walls() {
        // The tests rely on the order, index 0 for strength 1 and index 1 for 50.
        const auto* levels = engine::World::Get().FindActive<LevelManager>();
        return levels->ChosenLevel().Object().GetAllInChildren<content::WallRefusal>();
    }

    playtest::Driver driver{{}};
};

TEST_F(WallRefusalTest, TheWallThatThrowsTheRunnerBackCracksAndReddensItsStrengthForAWhile) {
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("upgrade.number"); }, 30));
    const std::vector<content::WallRefusal*> walls = Walls();
    ASSERT_EQ(walls.size(), 2u);
    // Taken before the track opens, while the label still has its ordinary colour, to compare with
    // at the end.
    const engine::Color rest = walls[1]->label->color;

    driver.Tap(playtest::Driver::kOpenTrack);
    ASSERT_TRUE(driver.WaitUntil([&] { return walls[1]->crack->IsActive(); }, 30)) << "no crack";
    // A short way into the effect, while the label must still be red and enlarged.
    driver.Wait(0.2);
    EXPECT_FALSE(walls[0]->crack->IsActive()) << "the wall that broke";
    EXPECT_GT(walls[1]->label->color.r, 0.9f);
    EXPECT_LT(walls[1]->label->color.g, 0.5f);
    // The first wall's label serves as the measure of ordinary height.
    EXPECT_GT(walls[1]->label->height, walls[0]->label->height);

    // Some 1.7 s after the crack, 0.2 + 1.5, the colour must be back.
    driver.Wait(1.5);
    EXPECT_EQ(engine::Vec3{walls[1]->label->color}, engine::Vec3{rest});
    EXPECT_TRUE(walls[1]->crack->IsActive()) << "the crack stays";
}

}  // namespace
