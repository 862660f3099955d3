/*
 * Checks where the follow camera comes to rest and when its speed lines play. The constructor
 * gives each preset a distinct pose and a high change speed. Tests raise game events or call the
 * camera directly, let time pass, and then read the camera's local pose or the rig's position.
 */
#include "gameplay/player/runner_test.h"

namespace {

using engine::Vec3;
using support::IsNear;

class Following : public RunnerTest {
protected:
    Following() {
        Begin(2);
        camera->smoothSpeed = camera->_playerOnCornersCameraChangeSpeed = 10;
        camera->_playerAtLevelStartPosition = {0, 1, -2};
        camera->_playerInCenterCameraPosition = {0, 2, -3};
        camera->_playerOnLeftCornerCameraPosition = {-1, 2, -3};
        camera->_playerOnLeftCornerCameraRotation = {0, 90, 0};
    }

    const engine::SceneObject& Settled() {
        RunFor(2);
        return *camera->_mainCameraTransform;
    }
    // The wait is three times the 0.1 second lifetime the fixture gives the particles, so lines
    // emitted before a stop have died out.
    bool ShowsSpeedLines() {
        RunFor(0.3f);
        return camera->_speedParticles->IsPlaying();
    }
};

TEST_F(Following, TakesThePresetOfTheMoment) {
    // The corner is requested before the tap, so the camera must hold the level-start pose until
    // the tap comes.
    camera->ChangeCameraToLeftCornerPosition();
    EXPECT_THAT(Settled().LocalPosition(), IsNear({0, 1, -2}));
    Raise<TapToPlayEvent>();
    EXPECT_THAT(Settled().LocalPosition(), IsNear({-1, 2, -3}));
    // The corner preset's yaw of 90 degrees turns forward into right.
    EXPECT_THAT(Settled().Forward(), IsNear(engine::kRight));

    camera->ChangeCameraToCenterPosition();
    camera->_finishLineCameraPosition = {2, 2, -3};
    camera->_finishLineCameraChangeSpeed = 10;
    camera->ChangeCameraToWinPosition();
    EXPECT_THAT(Settled().LocalPosition(), IsNear({1.09f, 2, -3}, 0.01f));
}

TEST_F(Following, LeavesTheCentreLineOnlyAfterAFail) {
    movement->PlaceAt({0.7f, 0, 9});
    Raise<LevelFailedEvent>();
    Settled();
    // After a fail the rig takes the runner's x of 0.7. Following the revive it is back on x = 0.
    EXPECT_THAT(camera->Object().Position(), IsNear({0.7f, 0, 9}));
    Raise<PlayerReviveEvent>();
    Settled();
    EXPECT_THAT(camera->Object().Position(), IsNear({0, 0, kRunnerStart.z}));
}

TEST_F(Following, SpeedLinesRestWhileTheRunDoes) {
    Raise<PlayerReviveEvent>();
    EXPECT_FALSE(ShowsSpeedLines());
    Raise<SpeedPickupCollectedEvent>();
    EXPECT_TRUE(ShowsSpeedLines());
    Raise<OnSettingsPanelShowEvent>();
    EXPECT_FALSE(ShowsSpeedLines());
    Raise<OnSettingsPanelHideEvent>();
    EXPECT_TRUE(ShowsSpeedLines());
    Raise<LevelFailedEvent>();
    EXPECT_FALSE(ShowsSpeedLines());
    // The boost collected earlier outlasts the fail, so the revive alone brings the lines back.
    Raise<PlayerReviveEvent>();
    EXPECT_TRUE(ShowsSpeedLines());
}

}  // namespace
