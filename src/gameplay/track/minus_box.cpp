/*
 * Drains the box's value from the runner in steps while the box shrinks and slides. Interaction
 * starts two tweens and a routine; the routine raises the minus events and keeps the label in
 * step. A failed level stops a started drain, and a revive puts the value and label back.
 */
#include "gameplay/track/minus_box.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/pose_tweens.h"
#include "gameplay/run_events.h"

namespace {

/// The box slides one unit forward in this many times the length of the cut.
constexpr float kSlideDurations = 2.25f;
/// Taken off each wait between steps, so that the last step comes well before the shrink ends.
constexpr float kWaitAllowance = 0.005f;

}  // namespace

void MinusNumberObstacle::Init() {
    CountingBox::Init();
    textMeshPro->text = engine::Format("-{}", value);
    _initialValue = value;
}

void MinusNumberObstacle::Interact() {
    engine::Log("Intereacted With Minus Box");
    if (canReducePlayerSpeedOnInteract) run::RaiseSpeed(reducedSpeed);
    _collider->SetEnabled(false);
    cutAudioSource->Play();
    engine::tween::ScaleZ(Object(), 0, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete({this, [this] { InteractionCompleted(); }});
    engine::tween::MoveLocalZ(Object(), Object().LocalPosition().z + 1, duration * kSlideDurations)
        .SetEase(engine::Ease::Linear);
    // Stops an earlier countdown, so that two never drain the runner at once.
    if (_updateTextCoroutine) _updateTextCoroutine->Stop();
    // A value of 20 over 1 second gives an interval of 0.05, and so waits of 0.045 after the
    // allowance.
    _updateTextCoroutine = StartRoutine(UpdateText(value, duration / static_cast<float>(value)));
}

engine::Routine MinusNumberObstacle::UpdateText(int count, float interval) {
    engine::Log("{}", interval);
    while (count > 0 && !_stopInterraction) {
        // The last step shrinks to what is left: 7 in steps of 3 goes 3, 3, 1.
        const int step = std::min(valueToDecrease, count);
        run::RaiseMinus(step);
        count -= step;
        textMeshPro->text = engine::Format("-{}", count);
        co_await engine::Wait{interval - kWaitAllowance};
    }
    // A drain that was stopped early keeps its remainder on the label.
    if (count == 0) textMeshPro->text.clear();
}

void MinusNumberObstacle::StopInteract() {
    CountingBox::StopInteract();
    if (_updateTextCoroutine) _updateTextCoroutine->Stop();
}

void MinusNumberObstacle::StopCutterInteration(const LevelFailedEvent& /*event*/) {
    // The handle is first set by an interaction, so a box that was never touched ignores the
    // failure.
    if (_updateTextCoroutine) StopInteract();
}

void MinusNumberObstacle::Reset(const PlayerReviveEvent& event) {
    CountingBox::Reset(event);
    value = _initialValue;
    textMeshPro->text = engine::Format("-{}", _initialValue);
}
