#pragma once

namespace kit {

/// Forgets the finished run's boosters and reward, notes that a run came before, and reloads "GamePlay".
void LoadNextRun();

}  // namespace kit
