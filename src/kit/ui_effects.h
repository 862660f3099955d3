#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

/// The small movements that many screens repeat. Each answers its tween, to be delayed or followed up.
namespace kit {

/// A linear fade that leaves the group's input alone.
engine::Tween Fade(engine::CanvasGroup& group, float alpha, float seconds);
/// Blocks the pointer at once.
engine::Tween FadeIn(engine::CanvasGroup& group, float seconds);
/// Stops blocking at once.
engine::Tween FadeOut(engine::CanvasGroup& group, float seconds);
/// Goes on blocking until the group is gone.
void FadeOutThenUnblock(engine::CanvasGroup& group, float seconds);
/// `FadeIn` for a panel that closes that way. It kills a fade-out still under way, whose end would leave the
/// panel up with its buttons dead.
void Reopen(engine::CanvasGroup& group, float seconds);

/// Jumps to a scale, and bounces from there to 1.
engine::Tween PopFrom(engine::SceneObject& element, float scale, float seconds = 0.25f);
/// Goes from where it is to a scale and back, linearly, in `seconds` each way. Each way counts as a loop.
engine::Tween ScaleThereAndBack(engine::SceneObject& element, float scale, float seconds,
                                int loops = engine::kForever);
/// Goes from 1 to a scale and back once.
engine::Tween Bounce(engine::SceneObject& element, float scale = 0.9f, float seconds = 0.05f);
/// A short sideways wobble.
engine::Tween Wobble(engine::SceneObject& element);

}  // namespace kit
