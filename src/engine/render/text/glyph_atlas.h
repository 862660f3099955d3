#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/text/typeface.h"

namespace engine {

/// Keeps glyphs in an atlas as distance fields, which stay sharp at any size. Every channel of a texel holds
/// 0.5 on the glyph's edge, and falls to 0 at `kReach` outside it. A field is made when first asked for.
class GlyphAtlas {
public:
    /// In ems; an outline can be almost this wide.
    static constexpr float kReach = 0.2f;

    struct Field {
        Atlas::Region region;
        /// What the region covers, in the glyph's own space.
        Vec2 min;
        Vec2 max;

        Vec2 TexturePoint(Vec2 point) const { return region.At((point - min) / (max - min)); }
    };

    explicit GlyphAtlas(Atlas& atlas) : atlas_(atlas) {}

    const Field& FieldOf(const Glyph& glyph);
    /// For when the atlas has been cleared.
    void Forget() { fields_.clear(); }

private:
    Atlas& atlas_;
    std::unordered_map<const Glyph*, Field> fields_;
};

}  // namespace engine
