#pragma once

#include "content/models/parts/kit.h"
#include "content/models/pickups.h"

namespace content::models {

/// Signs lean back by this much, to meet the camera's look from above.
inline const Vec3 kLeanBack{22, 0, 0};

/// The sign that something costs a video: a clapperboard as on the screens, about 0.17 wide, and centred on
/// the origin.
Shape VideoBadge();

/// What stands for a power-up: about 0.3 across, centred on the origin and facing the runner.
Shape Token(PowerUp kind);
Color ColorOf(PowerUp kind);

/// White letters on a backing of their own shape, centred on the origin.
Shape Word(std::string_view text, float height, float maxWidth, Color backing);

/// An arrowhead of even thickness that points up, centred on the origin.
Contour Chevron(float width, float rise, float thickness);

}  // namespace content::models
