#pragma once

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/batch.h"

namespace engine {
class Label;
}

namespace engine::paint {

/// Turns labels into triangles. The ink brings what they inherit: alpha, shade and greyness.
class LabelPainter {
public:
    LabelPainter(Batch& batch, GlyphAtlas& glyphs) : batch_(batch), glyphs_(glyphs) {}

    void Paint(const Label& label, const UiElement& element, Ink ink);

private:
    /// Paints the laid-out glyphs once, fattened by `swell` ems. `space` maps ems to the window.
    void PaintLayer(const UiTransform& space, Ink ink, float swell);

    Batch& batch_;
    GlyphAtlas& glyphs_;
    Typeface typeface_;
    TextLayout layout_;
};

}  // namespace engine::paint
