/*
 * Writes each flag's signed value on its label and, on contact, raises the matching run event.
 */
#include "gameplay/track/flags.h"

#include "engine/base/format.h"
#include "gameplay/player/number_behaviour.h"
#include "gameplay/run_events.h"

void FlagObstacle::Break(void (*raise)(int amount)) {
    _chunkAudioSource->Play();
    raise(value);
    vfxChunks->Play();
    // Only the renderer and the collider go off, so the sound and the burst can play on.
    Hide();
}

void PlusFlagObstacle::Init() {
    textMeshPro->text = engine::Format("+{}", value);
    Obstacle::Init();
}

void PlusFlagObstacle::Interact() {
    Break(run::RaisePlus);
}

void MinusFlagObstacle::Init() {
    textMeshPro->text = engine::Format("-{}", value);
    Obstacle::Init();
}

void MinusFlagObstacle::Interact() {
    // A runner at 10 breaks a flag of 9, but a flag of 10 raises its minus and stays up.
    if (value < NumberBehaviour::CurrentNumber) return Break(run::RaiseMinus);
    run::RaiseMinus(value);
}
