/*
 * Moves a runner about and checks how much of the bar is filled.
 */
#include "screens/hud/progress_bar.h"

#include "support/engine_test.h"

namespace {

struct Progress : support::EngineTest {
    void AimAt(float finishZ) {
        bar.player = runner;
        bar.finishPoint = Scene().AddChild("finish", {0, 0, finishZ});
        bar.progressBar = bar.Object().Add<engine::Image>();
        // This frame lets the bar see the runner at its starting place, z = 2.
        Frames(1);
    }
    float FillAt(engine::Vec3 position) {
        runner.SetPosition(position);
        Frames(1);
        return bar.progressBar->fillAmount;
    }

    engine::SceneObject& runner = Scene().AddChild("runner", {0, 0, 2});
    ProgressBar& bar = Scene().AddChild("bar").Add<ProgressBar>();
};

TEST_F(Progress, FollowsTheStraightDistanceUntilTheFinishIsPassed) {
    AimAt(12);
    EXPECT_EQ(FillAt({0, 0, 0}), 0);
    // The whole way is 10; from here the finish is 3 across and 4 ahead, so 5 remain.
    EXPECT_FLOAT_EQ(FillAt({3, 0, 8}), 0.5f);
    EXPECT_FLOAT_EQ(FillAt({0, 0, 11}), 0.9f);
    EXPECT_FLOAT_EQ(FillAt({0, 0, 20}), 0.9f);
}

TEST_F(Progress, StaysEmptyWhenThereIsNoWayToGo) {
    // Start and finish coincide, so there is no distance to divide by.
    AimAt(2);
    EXPECT_EQ(FillAt({0, 0, 2}), 0);
}

}  // namespace
