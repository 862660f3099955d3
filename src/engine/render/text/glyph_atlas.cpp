#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Unless the glyph would not fit on a page.
constexpr float kTexelsPerEm = 72;

/// The nearest edge so far of each texel in a row, and on which side of the outline the texel is.
struct Sample {
    float squaredDistance;
    int winding = 0;
};

/// The edge is given in texels, from the centre of the row's first.
void MeasureEdge(Vec2 from, Vec2 to, float reachInTexels, std::vector<Sample>& row) {
    if (std::min(from.y, to.y) > reachInTexels || std::max(from.y, to.y) < -reachInTexels) return;
    const int width = static_cast<int>(row.size());
    const Vec2 along = to - from;
    const float squaredLength = dot(along, along);

    const int first = std::max(static_cast<int>(std::min(from.x, to.x) - reachInTexels), 0);
    const int last = std::min(static_cast<int>(std::max(from.x, to.x) + reachInTexels), width - 1);
    for (int x = first; x <= last; ++x) {
        const Vec2 offset{static_cast<float>(x) - from.x, -from.y};
        const Vec2 away = offset - along * std::clamp(dot(offset, along) / squaredLength, 0.0f, 1.0f);
        row[x].squaredDistance = std::min(row[x].squaredDistance, dot(away, away));
    }

    if ((from.y <= 0) == (to.y <= 0)) return;
    const float crossing = from.x - from.y * along.x / along.y;
    for (int x = static_cast<int>(std::ceil(crossing)); x < width; ++x)
        row[x].winding += along.y > 0 ? 1 : -1;
}

Bitmap DistanceField(const Glyph& glyph, Vec2 min, glm::ivec2 size, float texelsPerEm) {
    const float reachInTexels = GlyphAtlas::kReach * texelsPerEm;
    Bitmap field{size.x, size.y};
    std::vector<Sample> row;
    for (int y = 0; y < size.y; ++y) {
        row.assign(size.x, {reachInTexels * reachInTexels});
        const Vec2 start = min * texelsPerEm + Vec2{0.5f, static_cast<float>(size.y - y) - 0.5f};
        for (const auto& [from, to] : glyph.edges)
            MeasureEdge(from * texelsPerEm - start, to * texelsPerEm - start, reachInTexels, row);
        for (int x = 0; x < size.x; ++x) {
            const float depth =
                std::sqrt(row[x].squaredDistance) / reachInTexels * (row[x].winding ? 1.0f : -1.0f);
            std::fill_n(field.At(x, y), Bitmap::kChannels, std::lround(127.5f * (1 + depth)));
        }
    }
    return field;
}

}  // namespace

const GlyphAtlas::Field& GlyphAtlas::FieldOf(const Glyph& glyph) {
    const auto [entry, isNew] = fields_.try_emplace(&glyph);
    if (isNew) {
        const Vec2 min = glyph.min - kReach;
        const Vec2 ems = glyph.max + kReach - min;
        // A glyph too large for a page is kept more coarsely; the field's reach stays the same in ems.
        const Vec2 fit = (Vec2{atlas_.LargestBitmap()} - 1.0f) / ems;
        const float texelsPerEm = std::min({kTexelsPerEm, fit.x, fit.y});
        const Vec2 size = glm::ceil(ems * texelsPerEm);
        entry->second = {atlas_.Add(DistanceField(glyph, min, size, texelsPerEm)), min,
                         min + size / texelsPerEm};
    }
    return entry->second;
}

}  // namespace engine
