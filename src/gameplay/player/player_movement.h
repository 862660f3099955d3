#pragma once

#include "core/events/events.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

class FollowCamera;

/// Where a run begins. The height is that of the runner's body at rest on the ground.
inline const engine::Vec3 kRunnerStart{0, 0.03954193f, 1.83f};

/// Carries the runner down the track at its current speed, and across it by the player's drag.
class PlayerMovement : public engine::Component {
public:
    bool isInit = false;
    float forwardSpeed = 0;
    /// How far a drag across the whole screen steers.
    float sideSpeed = 0;
    /// How far from the middle the corners begin. In the first six levels the runner goes no further.
    float cornersValue = 0.8f;
    float jumpHeight = 2;
    float jumpDuration = 1;
    float bounceForce = 0;
    float secondBounceForce = 0;
    float waitTimeBeforeSecondJump = 0.5f;
    engine::Ref<engine::AudioSource> jumpAudioSource, bounceBackAudioSource;
    engine::Ref<engine::CameraShake> jumpLandFeedback;
    engine::Ref<FollowCamera> followCamera;
    bool StopTakingInput = false;

    /// Whether steering stops at `cornersValue`.
    static bool IsHeldOnTrack();
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsRunning() const { return isGameRunning; }
    /// The settings panel is open.
    bool IsPaused() const { return _isSettingPanelShowEventReceived; }
    bool IsJumping() const { return _isJumping; }

    void StopPlayer() { SetSpeed(0); }
    void ResumePlayer() { SetSpeed(forwardSpeed); }
    /// Stands the runner on the ground at that spot, at rest.
    void PlaceAt(engine::Vec3 spot);
    /// Sets off again after a revive.
    void RunOn();
    /// Glides to the point behind the finish line, and runs on from there.
    void MoveToPoint(const engine::SceneObject& point);
    /// An arc to the point's height and distance, for the caller to start.
    engine::Routine Jump(engine::Vec3 targetPoint);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Steer();
    /// As much of a sideways step as fits before the next solid thing. Left to physics, a quick swipe would
    /// bury the body in a rail and squeeze it out underneath.
    float ClearStep(float step) const;
    /// While the settings panel is open, these two set what the run resumes with.
    void SetSpeed(float speed);
    void SetRunning(bool running);
    engine::Routine BounceBack();
    void Recoil(float force);
    void TwirlAndWin();

    void OnSpeedModify(const PlayerSpeedModifyEvent& e);
    void OnGameStart(const GameStartEvent&) { SetRunning(true); }
    void OnLevelFailed(const LevelFailedEvent& e);
    void OnLevelComplete(const LevelCompleteEvent&) { SetRunning(false); }
    void OnNonBreakableWallHit(const NonBreakableWallHitEvent& e);
    void OnSettingsPanelShow(const OnSettingsPanelShowEvent& e);
    void OnSettingsPanelHide(const OnSettingsPanelHideEvent& e);

    engine::Ref<engine::RigidBody> rb;
    float _currentSpeed = 0;
    float targetX = 0;
    bool isGameRunning = false;
    bool _isJumping = false;

    bool _isSettingPanelShowEventReceived = false;
    float _currentSpeedTemp = 0;
    bool _isGameRunningTemp = false;
};
