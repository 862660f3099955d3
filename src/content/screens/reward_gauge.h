#pragma once

#include "content/theme/layout.h"
#include "engine/ui/animator.h"
#include "kit/view.h"

namespace content {

/// The zones, and the needle that swings through their triggers once the view is shown. The needle turns
/// about the middle of the place. Answers its animator.
engine::Animator& AddRewardGauge(engine::SceneObject& parent, const Place& place, View& view);

}  // namespace content
