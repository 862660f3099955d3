#pragma once

/// What the runner and the things on the track both have to say.
namespace run {

/// Stands for the runner's own forward speed.
inline constexpr float kNormalSpeed = -1;

/// Raises `PlayerSpeedModifyEvent`.
void RaiseSpeed(float unitsPerSecond);

/// Raise `PlusNumberEvent` and `MinusNumberEvent`.
void RaisePlus(int amount);
void RaiseMinus(int amount);

}  // namespace run
