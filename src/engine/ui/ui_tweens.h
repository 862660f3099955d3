#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

/// Tweens of the UI. Their target is the component, not its object.
namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Image& image, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
/// Counts in whole numbers, with a comma between groups of three digits. It ends exactly on `to`.
Tween Count(Label& label, int from, int to, float seconds);
/// Reveals the text from the left, with digits scrambling over the characters still to come.
Tween ScrambleText(Label& label, std::string text, float seconds);

}  // namespace engine::tween
