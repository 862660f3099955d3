#pragma once

#include "engine/scene/listed.h"

namespace engine {

/// Marks a screen that the player reads while the world behind it only drifts, such as the start screen or
/// the end of a level. While one is shown in full, the world is drawn anew in only one frame of a few, and
/// its last picture is shown again in between, for as long as its camera stands and nothing flies in it.
/// The screen itself is drawn in every frame.
class StillScreen : public Listed<StillScreen> {
public:
    /// Shown in full: live, and opaque by its own canvas group, if it has one.
    static bool IsAnyShown();
};

}  // namespace engine
