#pragma once

#include "content/levels/site.h"

namespace content {

/// A runner that has fallen this far has failed.
inline constexpr float kFatalDepth = 1.1f;

/// A rail holds the runner in; an open edge lets it fall.
void AddGround(const Site& site, const Floor& floor);
engine::SceneObject& AddBridge(const Site& site, const Floor& floor);

/// Beneath every gap and edge of a track of that length: a trigger that stops the runner, and below it one
/// that fails the level.
void AddFallTriggers(const Site& site, float length);

}  // namespace content
