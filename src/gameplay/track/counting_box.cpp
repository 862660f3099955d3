/*
 * Holds what counting boxes share around the cut itself. Init records the pose and starts
 * listening, a cut ends in InteractionCompleted or is broken off by StopInteract, and Reset makes
 * the box ready to be cut again.
 */
#include "gameplay/track/counting_box.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "gameplay/run_events.h"

using KestrumPlugin::EventManager;

void CountingBox::Init() {
    CanReducePlayerSpeedOnInteract = canReducePlayerSpeedOnInteract;
    Obstacle::Init();
    // Taken before any cut, since shrinking changes the scale that Reset has to bring back.
    _initialScale = Object().LocalScale();
    _initialPosition = Object().LocalPosition();
    EventManager::AddListener(this, &CountingBox::OnRevive);
    EventManager::AddListener(this, &CountingBox::OnFail);
}

void CountingBox::OnDestroy() {
    EventManager::RemoveListener(this, &CountingBox::OnRevive);
    EventManager::RemoveListener(this, &CountingBox::OnFail);
}

void CountingBox::InteractionCompleted() {
    // Undoes the slowdown of the cut, under the same flag that allowed it.
    if (canReducePlayerSpeedOnInteract) run::RaiseSpeed(run::kNormalSpeed);
    vfxChunks->Play();
    _chunkAudioSource->Play();
    cutAudioSource->Stop();
    Hide();
    EventManager::RaiseEvent(Events::InteractionCompletedEvent);
    _stopInterraction = false;
}

void CountingBox::StopInteract() {
    _stopInterraction = true;
    cutAudioSource->Stop();
    engine::tween::Kill(Object());
}

void CountingBox::Reset(const PlayerReviveEvent& /*event*/) {
    Object().SetLocalScale(_initialScale);
    Object().SetLocalPosition(_initialPosition);
    SetStanding(true);
    _stopInterraction = false;
}
