/*
 * Strings the glyphs' edges into contours along a moving pen, then measures the whole line, scales
 * it about its middle and thins out its points.
 */
#include "engine/mesh/lettering.h"

#include <algorithm>
#include <limits>

#include "engine/render/text/typeface.h"

namespace engine {
namespace {

Outline InEms(std::string_view text) {
    Typeface typeface;
    Outline outline;
    Vec2 pen{0};
    for (const char character : text) {
        const Glyph& glyph = typeface.GlyphOf(character);
        const Glyph::Edge* first = nullptr;
        for (const Glyph::Edge& edge : glyph.edges) {
            if (!first) {
                first = &edge;
                outline.emplace_back();
            }
            outline.back().push_back(pen + edge.from);
            // An edge that ends exactly where the contour began closes it, so a glyph's edges must
            // come in order, one contour after another.
            if (edge.to == first->from) first = nullptr;
        }
        pen.x += glyph.advance;
    }
    return outline;
}

}  // namespace

Outline Lettering(std::string_view text, float height, float maxWidth, float tolerance) {
    Outline outline = InEms(text);
    // Text without edges leaves these limits untouched, but then no point is scaled either and the
    // result is empty.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const Contour& contour : outline) {
        for (const Vec2& point : contour) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    Vec2 scale{height / (max.y - min.y)};
    scale.x = std::min(scale.x, maxWidth / (max.x - min.x));
    for (Contour& contour : outline) {
        for (Vec2& point : contour) point = (point - (min + max) * 0.5f) * scale;
        // Simplifying after scaling keeps the tolerance in the units of the result.
        contour = Simplified(contour, tolerance);
    }
    return outline;
}

}  // namespace engine
