#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack, OutBounce, OutFlash, InOutFlash };

/// The eased progress for a time from 0 to 1: exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

}  // namespace engine
