#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTexelsPerEm = 72;
constexpr float kReachInTexels = GlyphAtlas::kReach * kTexelsPerEm;

/// The nearest edge so far of each texel in a row, and on which side of the outline the texel is.
struct Sample {
    float squaredDistance = kReachInTexels * kReachInTexels;
    int winding = 0;
};

/// The edge is given in texels, from the centre of the row's first.
void MeasureEdge(Vec2 from, Vec2 to, std::vector<Sample>& row) {
    if (std::min(from.y, to.y) > kReachInTexels || std::max(from.y, to.y) < -kReachInTexels) return;
    const int width = static_cast<int>(row.size());
    const Vec2 along = to - from;
    const float squaredLength = dot(along, along);

    const int first = std::max(static_cast<int>(std::min(from.x, to.x) - kReachInTexels), 0);
    const int last = std::min(static_cast<int>(std::max(from.x, to.x) + kReachInTexels), width - 1);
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

Bitmap DistanceField(const Glyph& glyph, Vec2 min, glm::ivec2 size) {
    Bitmap field{size.x, size.y};
    std::vector<Sample> row;
    for (int y = 0; y < size.y; ++y) {
        row.assign(size.x, {});
        const Vec2 start = min * kTexelsPerEm + Vec2{0.5f, static_cast<float>(size.y - y) - 0.5f};
        for (const auto& [from, to] : glyph.edges)
            MeasureEdge(from * kTexelsPerEm - start, to * kTexelsPerEm - start, row);
        for (int x = 0; x < size.x; ++x) {
            const float depth =
                std::sqrt(row[x].squaredDistance) / kReachInTexels * (row[x].winding ? 1.0f : -1.0f);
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
        const Vec2 size = glm::ceil((glyph.max + kReach - min) * kTexelsPerEm);
        entry->second = {atlas_.Add(DistanceField(glyph, min, size)), min, min + size / kTexelsPerEm};
    }
    return entry->second;
}

}  // namespace engine
