#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text/typeface.h"

namespace engine {

/// Places the glyphs of a text, in ems with y up, in a block that is centred on the origin. The block runs
/// from the top of the first line's capitals to the last baseline. Reusing one layout allocates nothing.
class TextLayout {
public:
    struct Placed {
        const Glyph* glyph;
        Vec2 origin;
    };

    /// The text is UTF-8, and "\n" breaks a line. Shorter lines go left at an `alignment` of 0, right at 1.
    void Set(Typeface& typeface, std::string_view text, float alignment = 0.5f);

    /// Those that leave a mark.
    const std::vector<Placed>& Glyphs() const { return glyphs_; }
    Vec2 Size() const { return size_; }

private:
    void AddLine(Typeface& typeface, std::string_view line, float baseline, float alignment);

    std::vector<Placed> glyphs_;
    Vec2 size_{0};
};

}  // namespace engine
