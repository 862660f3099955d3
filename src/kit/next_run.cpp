/*
 * Clears the run's shared data and reloads the game scene.
 */
#include "kit/next_run.h"

#include "core/runtime_data.h"

void kit::LoadNextRun() {
    auto& runtime = KestrumStudio::Plugin::RuntimeData::Instance();
    // Comes before the flag, which a later reset could wipe.
    runtime.Reset();
    runtime.IsComingFromGamePlayAfterCompletingLevel = true;
    engine::World::Get().LoadScene("GamePlay");
}
