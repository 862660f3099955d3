/*
 * Builds the camera as three nested objects: the rig follows, the mount is the transform handed to
 * the follower, and the lens carries the camera, shake and speed lines. `AddCameraRig` comes
 * first, and `AimAt` then gives the rig its target and zoom.
 */
#include "content/run/camera_rig.h"

#include "content/models/effects.h"
#include "content/run/zoom.h"
#include "gameplay/layers.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/player/player_movement.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kCornerShift = 0.45f;

void SetPresets(FollowCamera& follow) {
    follow.smoothSpeed = 10;

    follow._playerAtLevelStartPosition = {0, 0.6f, -3.4f};
    follow._playerAtLevelStartRotation = {7, 0, 0};
    follow._playerAtLevelStartCameraChangeSpeed = 3;

    const Vec3 position{0, 3.35f, -3.15f};
    const Vec3 degrees{33, 0, 0};
    follow._playerInCenterCameraPosition = position;
    // The corner presets differ from the centre by a sideways shift alone, with the same height
    // and angle.
    follow._playerOnLeftCornerCameraPosition = position - engine::kRight * kCornerShift;
    follow._playerOnRightCornerCameraPosition = position + engine::kRight * kCornerShift;
    follow._playerInCenterCameraRotation = degrees;
    follow._playerOnLeftCornerCameraRotation = degrees;
    follow._playerOnRightCornerCameraRotation = degrees;
    follow._playerOnCornersCameraChangeSpeed = 3;

    // The run's preset pulls as hard, so the camera comes halfway to this one.
    follow._finishLineCameraPosition = {2.2f, 2.9f, -3.4f};
    follow._finishLineCameraRotation = {33, -30, 0};
    follow._finishLineCameraChangeSpeed = 3;
}

}  // namespace

CameraRig AddCameraRig(engine::SceneObject& scene) {
    engine::SceneObject& rig = scene.AddChild("Camera Rig", {0, 0, kRunnerStart.z});
    auto& follow = rig.Add<FollowCamera>();
    // Must come before the mount, which takes its first place and angle from these presets.
    SetPresets(follow);

    engine::SceneObject& mount = rig.AddChild("Main Camera", follow._playerAtLevelStartPosition);
    mount.SetLocalRotation(engine::FromEuler(follow._playerAtLevelStartRotation));
    follow._mainCameraTransform = mount;

    engine::SceneObject& lens = mount.AddChild("Lens");
    auto& camera = lens.Add<engine::Camera>();
    camera.fieldOfView = Zoom::kTightestView;
    // Draws every layer except the previews'.
    camera.layers = ~(1u << layers::kPreviews);
    follow._speedParticles = AddSpeedLines(lens.AddChild("Speed Lines"));
    return {follow, camera, lens.Add<engine::CameraShake>()};
}

void AimAt(const CameraRig& rig, NumberBehaviour& runner) {
    // Follows the parent that the number has at this moment, so the runner must already be in
    // place. Each call also adds another `Zoom`, so call it once for a rig.
    rig.follow.target = runner.Object().Parent();
    auto& zoom = rig.camera.Object().Add<Zoom>();
    zoom.camera = rig.camera;
    zoom.runner = runner;
}

}  // namespace content
