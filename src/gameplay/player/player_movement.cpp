// Running, steering, and what starts and stops them.

#include "gameplay/player/player_movement.h"

#include <algorithm>

#include "core/data/data_handler.h"
#include "core/events/listen_while_enabled.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "gameplay/camera/follow_camera.h"
#include "gameplay/run_events.h"

using engine::Clock;
using engine::Vec3;

namespace {

/// With more levels played than this, the runner can be steered off the track.
constexpr int kLastGuardedLevelsPlayed = 5;

}  // namespace

void PlayerMovement::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(
        this, &PlayerMovement::OnSpeedModify, &PlayerMovement::OnGameStart, &PlayerMovement::OnLevelFailed,
        &PlayerMovement::OnLevelComplete, &PlayerMovement::OnNonBreakableWallHit,
        &PlayerMovement::OnSettingsPanelShow, &PlayerMovement::OnSettingsPanelHide);
}

void PlayerMovement::OnStart() {
    rb = Object().Require<engine::RigidBody>();
    StopTakingInput = false;
    isInit = true;
    // Sets the speed only. OnUpdate moves nothing while isGameRunning is false.
    SetSpeed(forwardSpeed);
}

void PlayerMovement::OnUpdate() {
    if (!isGameRunning) return;
    // Along the world's forward axis, so a spin of the runner does not bend its path.
    Object().SetPosition(Object().Position() +
                         engine::kForward * _currentSpeed * Clock::Get().SmoothedFrameTime());
    if (!StopTakingInput) Steer();
}

bool PlayerMovement::IsHeldOnTrack() {
    // The count is 0 during the first level, so a limit of 5 guards the first six.
    return KestrumStudio::Plugin::DataHandler::Instance().GetPlayerData().levelsPlayed <=
           kLastGuardedLevelsPlayed;
}

void PlayerMovement::Steer() {
    const Vec3 position = Object().Position();
    targetX = position.x + ClearStep(engine::Input::Get().MouseX() * sideSpeed * Clock::Get().FrameTime());
    // Clamping after ClearStep means that a wall and the track's edge both hold.
    if (IsHeldOnTrack()) targetX = std::clamp(targetX, -cornersValue, cornersValue);
    Object().SetPosition({targetX, position.y, position.z});

    // Includes equality, because a guarded runner stops exactly at the corner value and would
    // never pass it.
    if (targetX <= -cornersValue) {
        followCamera->ChangeCameraToLeftCornerPosition();
    } else if (targetX >= cornersValue) {
        followCamera->ChangeCameraToRightCornerPosition();
    } else {
        followCamera->ChangeCameraToCenterPosition();
    }
}

float PlayerMovement::ClearStep(float step) const {
    // A zero step has no sign, and the ray below would have no direction.
    if (step == 0) return 0;
    const engine::Bounds body = Object().Require<engine::Collider>().WorldBounds();
    const float side = glm::sign(step);
    // The ray starts at the body's centre, so it is longer than the step by half the body's width.
    // With a half width of 0.3 and a step of 0.5 it reaches 0.8, and a wall at 0.6 leaves a step
    // of 0.3.
    const auto hit = engine::Physics::Get().Raycast(
        body.Center(), engine::kRight * side, glm::abs(step) + body.Extents().x, engine::RayTargets::Solids);
    // A wall nearer than the half width gives a step of 0, not a push backwards.
    return hit ? side * std::max(0.0f, hit->distance - body.Extents().x) : step;
}

// While the settings panel is open the new speed goes to the saved copy, so it takes effect when
// the panel closes. SetRunning does the same.
void PlayerMovement::SetSpeed(float speed) {
    (_isSettingPanelShowEventReceived ? _currentSpeedTemp : _currentSpeed) = speed;
}

void PlayerMovement::SetRunning(bool running) {
    (_isSettingPanelShowEventReceived ? _isGameRunningTemp : isGameRunning) = running;
}

void PlayerMovement::PlaceAt(Vec3 spot) {
    // Only x and z come from the spot. The height is that of the start, whatever the revive
    // point's own height.
    Object().SetLocalPosition({spot.x, kRunnerStart.y, spot.z});
    // Otherwise the speed of an interrupted jump or fall would carry on from the new place.
    rb->velocity = Vec3{0};
    _isJumping = false;
}

void PlayerMovement::RunOn() {
    SetRunning(true);
    SetSpeed(forwardSpeed);
}

void PlayerMovement::OnSpeedModify(const PlayerSpeedModifyEvent& e) {
    // The normal speed is a marker that stands for this runner's own forwardSpeed. Other values
    // are used as they are.
    SetSpeed(e.Value == run::kNormalSpeed ? forwardSpeed : e.Value);
}

void PlayerMovement::OnLevelFailed(const LevelFailedEvent&) {
    // Through the setters, so a failure that arrives while the panel is open still holds after it
    // closes.
    SetSpeed(0);
    SetRunning(false);
}

void PlayerMovement::OnSettingsPanelShow(const OnSettingsPanelShowEvent&) {
    // A second show must not save again: it would store the 0 and false set below, and closing the
    // panel would leave the runner standing.
    if (std::exchange(_isSettingPanelShowEventReceived, true)) return;
    _currentSpeedTemp = std::exchange(_currentSpeed, 0);
    _isGameRunningTemp = std::exchange(isGameRunning, false);
}

void PlayerMovement::OnSettingsPanelHide(const OnSettingsPanelHideEvent&) {
    // A hide without a show before it is ignored, or it would overwrite the live speed with an old
    // copy.
    if (!std::exchange(_isSettingPanelShowEventReceived, false)) return;
    _currentSpeed = std::exchange(_currentSpeedTemp, 0);
    isGameRunning = _isGameRunningTemp;
}
