#pragma once

#include "content/levels/level_plan.h"
#include "engine/scene/resources.h"

class InstaniateNumbers;

namespace content {

/// Adds the digit models that track numbers are made from.
void AddPickables(engine::Resources& resources);

/// Gives an empty object a digit holder and the number tool, set up with the game's digits and colours.
InstaniateNumbers& AddNumberTool(engine::SceneObject& object);

/// Makes an empty object, not yet active, into an ordinary, a green or a bonus number.
void MakeTrackNumber(engine::SceneObject& object, EntryKind kind, int value);

}  // namespace content
