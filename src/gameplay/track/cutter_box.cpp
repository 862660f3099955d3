/*
 * Shrinks the box away while charging the runner for its value in whole steps. Interact starts one
 * sequence that scales, moves and counts together, and each count passes through CutDownTo, which
 * raises the minus events. The sequence ends in InteractionCompleted, unless StopInteract or a
 * failed run kills it first.
 */
#include "gameplay/track/cutter_box.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/saturate.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/run_events.h"

namespace tween = engine::tween;

namespace {

// Rounding down charges early: from 10, a count of 9.98 is already 9 and costs 1.
int WholePart(float amount) {
    return engine::Saturate<int>(std::floor(amount));
}

}  // namespace

void Cube_Cutter_Test::Init() {
    CountingBox::Init();
    _text->text = engine::Format("-{}", value);
    _initialValue = WholePart(value);
}

void Cube_Cutter_Test::Interact() {
    _collider->SetEnabled(false);
    cutAudioSource->Play();
    KillSequence();
    StartAnimation();
}

void Cube_Cutter_Test::StartAnimation() {
    _text->text = engine::Format("-{}", value);
    // Starts from what is left, so a cut broken off at 6.4 goes on from 6 and doesn't charge again
    // for the first 4.
    previousValue = WholePart(value);
    engine::SceneObject& box = Object();
    const engine::Vec3 scale = box.LocalScale();
    // Scaling works about the centre, so moving half the depth forward keeps the far face still. A
    // box 4 deep, from a model of unit depth, moves 2.
    moveDistance = scale.z * 0.5f;
    if (canReducePlayerSpeedOnInteract) run::RaiseSpeed(playerSpeedToSet);

    constexpr auto kLinear = engine::Ease::Linear;
    const auto update = [this](float remaining) { CutDownTo(remaining); };
    mySequence = tween::Sequence(*this);
    isSequenceRunning = true;
    mySequence.Append(tween::Scale(box, {scale.x, scale.y, 0}, duration).SetEase(kLinear))
        .Join(tween::Move(box, box.Position() + box.Forward() * moveDistance, duration).SetEase(kLinear))
        .Join(tween::Float(*this, value, 0, duration, update).SetEase(kLinear))
        .OnComplete({this, [this] { InteractionCompleted(); }});
}

void Cube_Cutter_Test::CutDownTo(float remaining) {
    value = remaining;
    const int whole = WholePart(remaining);
    // Updates within the same whole number cost nothing, while a long frame from 7.2 to 4.9 raises
    // a single minus of 3.
    if (whole >= previousValue) return;
    run::RaiseMinus(previousValue - whole);
    _text->text = engine::Format("-{}", whole);
    previousValue = whole;
}

void Cube_Cutter_Test::InteractionCompleted() {
    _text->text.clear();
    // The sequence has run out by itself, so a later KillSequence must leave it alone.
    isSequenceRunning = false;
    CountingBox::InteractionCompleted();
}

void Cube_Cutter_Test::KillSequence() {
    if (std::exchange(isSequenceRunning, false)) mySequence.Kill();
}

void Cube_Cutter_Test::StopInteract() {
    CountingBox::StopInteract();
    KillSequence();
}

void Cube_Cutter_Test::StopCutterInteration(const LevelFailedEvent& /*event*/) {
    // A runner that has fallen is not broken, so its probe never stops the sound.
    if (isSequenceRunning) cutAudioSource->Stop();
    KillSequence();
}

void Cube_Cutter_Test::Reset(const PlayerReviveEvent& event) {
    CountingBox::Reset(event);
    value = static_cast<float>(_initialValue);
    _text->text = engine::Format("-{}", _initialValue);
}

void Cube_Cutter_Test::ChangeTextAndName() {
    _text->text = engine::Format("-{}", value);
    Object().name = engine::Format("Box_{}", value);
}
