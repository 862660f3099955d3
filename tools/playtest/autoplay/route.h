#pragma once

#include "playtest/autoplay/prospect.h"

namespace playtest {

enum class Aim { Win, Lose };

/// The plan looks ahead in steps of this length.
inline constexpr float kRouteStep = 0.2f;

/// Tries every way of steering through the track in view, no faster than a thumb could and no further than
/// `limitX` from the middle. Answers where the best of them is after its first step.
float ChooseLane(const Prospect& runner, const Survey& survey, float limitX, Aim aim);

}  // namespace playtest
