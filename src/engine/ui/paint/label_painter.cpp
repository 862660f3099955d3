/*
 * Lays a label's text out, shrinks it to fit its element and adds its glyphs to the batch as
 * quads, in up to three layers from back to front: shadow, outline, letters. Each layer reads the
 * layout that the same call has just set. The layers differ only in their transform, ink and
 * swell.
 */
#include "engine/ui/paint/label_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphics.h"

namespace engine::paint {
namespace {

/// An edge fades over a little less than a pixel, which looks crisper and is still smooth.
constexpr float kSharpness = 1.15f;

float Alignment(Label::Align align) {
    return align == Label::Align::Left ? 0 : align == Label::Align::Right ? 1 : 0.5f;
}

/// How much a text must shrink to fit. A side of no length sets no limit.
float Fit(Vec2 needed, Vec2 room) {
    // A text that needs 300 by 40 in a room of 200 by 50 gets 200 / 300, about 0.67. The tighter
    // side decides, and nothing is enlarged.
    float fit = 1;
    for (const int axis : {0, 1}) {
        if (room[axis] > 0 && needed[axis] > room[axis]) fit = std::min(fit, room[axis] / needed[axis]);
    }
    return fit;
}

}  // namespace

void LabelPainter::Paint(const Label& label, const UiElement& element, Ink ink) {
    if (label.text.empty() || label.size <= 0 || label.color.a <= 0) return;
    const float alignment = Alignment(label.align);
    layout_.Set(typeface_, label.text, alignment);
    const Vec2 needed = layout_.Size() * label.size + Vec2{2 * label.outlineWidth, 0};
    const float fit = Fit(needed, element.Size());
    // Left-aligned text 120 wide in an element 200 wide moves the centre by 80 * -0.5 = -40, which
    // brings it to the left edge.
    const Vec2 center = element.Center() + Vec2{(element.Size().x - needed.x * fit) * (alignment - 0.5f), 0};

    const UiTransform& transform = element.transform;
    const float em = label.size * fit;
    const UiTransform space{transform.ToWindow(center), transform.xAxis * em, transform.yAxis * em};

    // Taken before the ink is tinted for the letters. With opaque colours and an inherited alpha
    // of 0.5, the outline gets 0.25 and the letters 0.5.
    Ink outline = ink;
    outline.tint *= label.outlineColor;
    // The outline lies under the whole letter, so it fades sooner lest it show through.
    outline.tint.a *= ink.tint.a * label.color.a;
    // In ems of the unshrunk size, so the outline narrows along with the letters.
    const float swell = label.outlineWidth / label.size;
    if (label.shadowDrop != 0) {
        UiTransform dropped = space;
        dropped.origin -= transform.yAxis * (label.shadowDrop * fit);
        PaintLayer(dropped, outline, swell);
    }
    if (swell > 0) PaintLayer(space, outline, swell);
    ink.tint *= label.color;
    PaintLayer(space, ink, 0);
}

void LabelPainter::PaintLayer(const UiTransform& space, Ink ink, float swell) {
    const float pixel = 1 / std::sqrt(std::abs(space.Determinant()));
    // A collapsed transform makes the pixel infinite, and the negated test turns it away too.
    if (ink.tint.a <= 0 || !(pixel < 2 * GlyphAtlas::kReach)) return;
    swell = std::min(swell, GlyphAtlas::kReach - pixel / 2);
    ink.gain = 2 * GlyphAtlas::kReach / pixel * kSharpness;
    // Chosen so that a field value of 0.5 - swell / (2 * kReach) comes out as exactly 0.5, the
    // middle of the fading edge.
    ink.bias = 0.5f - ink.gain * (0.5f - swell / (2 * GlyphAtlas::kReach));

    const float margin = swell + pixel / 2;
    for (const TextLayout::Placed& placed : layout_.Glyphs()) {
        const GlyphAtlas::Field& field = glyphs_.FieldOf(*placed.glyph);
        const auto corner = [&](Vec2 point) {
            return Corner{space.ToWindow(placed.origin + point), field.TexturePoint(point)};
        };
        const Vec2 min = placed.glyph->min - margin;
        const Vec2 max = placed.glyph->max + margin;
        ink.page = field.region.page;
        batch_.AddQuad(ink, {corner(min), corner({max.x, min.y}), corner(max), corner({min.x, max.y})});
    }
}

}  // namespace engine::paint
