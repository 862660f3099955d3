#pragma once

#include <string_view>

/// What the runner and the things on the track both have to say.
namespace run {

/// Stands for the runner's own forward speed.
inline constexpr float kNormalSpeed = -1;

/// Raises `PlayerSpeedModifyEvent`.
void RaiseSpeed(float unitsPerSecond);

/// Raise `PlusNumberEvent` and `MinusNumberEvent`.
void RaisePlus(int amount);
void RaiseMinus(int amount);

/// Tells analytics why the level was lost. The reason begins "_Reason_".
void LogFailReason(std::string_view reason);

}  // namespace run
