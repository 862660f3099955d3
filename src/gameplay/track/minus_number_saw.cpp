/*
 * Slows the runner on entry, takes one unit per interval of contact, and restores normal speed on
 * exit. All three trigger handlers ask the same test first, so a failed level or an invincible
 * runner silences them.
 */
#include "gameplay/track/minus_number_saw.h"

#include "core/events/listen_while_enabled.h"
#include "core/runtime_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "gameplay/player/player_movement.h"
#include "gameplay/run_events.h"

using KestrumStudio::Plugin::RuntimeData;

namespace {

constexpr float kSpeedWhileCut = 0.75f;

}  // namespace

void MinusNumberSaw::OnCreate() {
    KestrumPlugin::ListenWhileEnabled(this, &MinusNumberSaw::OnLevelFailed);
}

void MinusNumberSaw::OnStart() {
    _audioSource = Object().Get<engine::AudioSource>();
}

void MinusNumberSaw::PlayAudio() {
    if (_audioSource) _audioSource->Play();
}

bool MinusNumberSaw::Cuts(const engine::Collider& other) const {
    return !_isLevelFailed && !RuntimeData::Instance().makeInvincible && other.Object().Get<PlayerMovement>();
}

void MinusNumberSaw::OnTriggerEnter(engine::Collider& other) {
    if (Cuts(other)) run::RaiseSpeed(kSpeedWhileCut);
}

void MinusNumberSaw::OnTriggerStay(engine::Collider& other) {
    // A paused runner cannot get out, and would be cut down to nothing.
    if (!Cuts(other) || other.Object().Require<PlayerMovement>().IsPaused()) return;
    _triggerStayTimer += engine::Clock::Get().FrameTime();
    // The timer must pass the interval, and the excess is dropped. With 0.05 and frames of 0.02,
    // the cut comes at the third frame, at 0.06, and counting restarts from zero.
    if (_triggerStayTimer <= _cutterReduceRateTime) return;
    PlayAudio();
    _triggerStayTimer = 0;
    run::RaiseMinus(1);
    if (cameraShakeFeedback) cameraShakeFeedback->Play();
}

void MinusNumberSaw::OnTriggerExit(engine::Collider& other) {
    if (!Cuts(other)) return;
    // Leftover contact time is dropped, so the next touch begins a full interval.
    _triggerStayTimer = 0;
    run::RaiseSpeed(run::kNormalSpeed);
}
