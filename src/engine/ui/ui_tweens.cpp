/*
 * Builds the UI's tweens from two generic ones: a float field eased to an end value, and a
 * progress from 0 to 1 that rewrites a label's text. The callbacks hold plain references into the
 * component, which is also passed as the tween's target.
 */
#include "engine/ui/ui_tweens.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace engine::tween {
namespace {

Tween ToField(const Tracked& target, float& field, float end, float seconds) {
    return To<float>(
        target, [&field] { return field; }, [&field](float value) { field = value; }, end, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return ToField(group, group.alpha, alpha, seconds);
}

Tween Fade(Image& image, float alpha, float seconds) {
    return ToField(image, image.color.a, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return ToField(image, image.fillAmount, amount, seconds);
}

Tween Count(Label& label, int from, int to, float seconds) {
    return Float(label, 0, 1, seconds, [&label, from, to](float progress) {
        // From 0 to 1500, a progress of 0.5 gives 750. Interpolating in double holds every int
        // exactly, and a progress of 1 gives `to` itself.
        label.text = WithThousands(std::llround(std::lerp(from, to, double{progress})));
    });
}

Tween ScrambleText(Label& label, std::string text, float seconds) {
    return Float(label, 0, 1, seconds,
                 [&label, text = std::move(text), dice = Dice{1}](float progress) mutable {
                     // The last step overwrote characters in place, so the whole text is restored
                     // before the tail is scrambled again.
                     label.text = text;
                     // Of 8 bytes, a progress of 0.5 reveals the first 4 and scrambles the rest.
                     // The clamp keeps the count from going negative or past the end.
                     const auto revealed =
                         static_cast<std::size_t>(Clamp01(progress) * static_cast<float>(text.size()));
                     for (std::size_t i = revealed; i < text.size(); ++i)
                         label.text[i] = static_cast<char>('0' + dice.Range(0, 10));
                 });
}

}  // namespace engine::tween
