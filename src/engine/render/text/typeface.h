#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The file of the installed typeface. Throws `FatalError` when it is missing.
std::string TypefacePath();

/// A character's shape in ems, with y up from the baseline.
struct Glyph {
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// The closed outlines, flattened. A space has none.
    std::vector<Edge> edges;
    Vec2 min{0};
    Vec2 max{0};
    float advance = 0;
};

/// The game's one typeface. Glyphs and pairs are read when first asked for; lengths are ems.
class Typeface {
public:
    Typeface();
    ~Typeface();

    /// Good for as long as the typeface exists.
    const Glyph& GlyphOf(char32_t character);
    /// What to add to the advance between these two.
    float Kerning(char32_t left, char32_t right);
    /// Also the height of a digit.
    float CapHeight() { return GlyphOf('H').max.y; }

private:
    struct Reader;

    std::unique_ptr<Reader> reader_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
