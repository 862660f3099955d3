/*
 * Builds the systems and drives them in a fixed order each frame. Frame does what must go on even
 * when the game is paused, and hands over to GameFrame only while the game is neither covered nor
 * minimised. SetCovered and SetMinimised change that state and settle input and audio at once.
 */
#include "engine/engine.h"

#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui.h"

namespace engine {

struct Engine::Systems {
    explicit Systems(const Settings& settings) : random(settings.seed), storage(settings.dataFolder) {}

    Random random;
    Storage storage;
    MainThread mainThread;
    Clock clock;
    Input input;
    Ui ui;
    Audio audio;
    Haptics haptics;
    Tweener tweener;
    Physics physics;
    /// Last, so that components can use every other system as they are destroyed.
    std::optional<World> world{std::in_place};
};

Engine::Engine(const Settings& settings) : systems_(std::make_unique<Systems>(settings)) {}

Engine::~Engine() = default;

void Engine::CloseWorld() {
    // GameFrame dereferences the world, so it must not run after this.
    systems_->world.reset();
}

void Engine::Frame(float realSeconds) {
    const Busy busy;
    systems_->mainThread.RunPosted();
    onRealTime.Emit(realSeconds);
    // Still runs while covered, so that the UI on top receives its presses.
    if (!minimised_) systems_->input.BeginFrame(realSeconds);
    if (IsGameRunning()) GameFrame(realSeconds);
    systems_->storage.Flush();
}

void Engine::GameFrame(float realSeconds) {
    Clock& clock = systems_->clock;
    World& world = *systems_->world;
    clock.BeginFrame(realSeconds);
    world.StartPending();
    while (clock.NextFixedStep()) systems_->physics.Step();
    world.Update();
    world.RunDueRoutines();
    // Tweens advance after Update and before LateUpdate, which therefore sees this frame's tweened
    // values.
    systems_->tweener.Advance(clock.TimerFrameTime());
    world.LateUpdate();
    world.DestroyDoomed();
    world.LoadPendingScene();
}

void Engine::SetCovered(bool covered) {
    // Acts only on a change, so repeating the same state does not cancel a drag.
    if (std::exchange(covered_, covered) != covered) NoteInterruption();
}

void Engine::SetMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    systems_->input.Reset();
    NoteInterruption();
    onMinimised.Emit(minimised);
}

void Engine::NoteInterruption() {
    systems_->input.CancelDrag();
    // Uncovering a game that is still minimised leaves the audio suspended.
    systems_->audio.SetSuspended(!IsGameRunning());
}

}  // namespace engine
