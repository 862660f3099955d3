#pragma once

#include "engine/ui/paint/image_painter.h"
#include "engine/ui/paint/label_painter.h"

namespace engine {

/// Draws every canvas. It needs a current OpenGL context for as long as it exists.
class UiPainter {
public:
    /// Collects the frame's UI, which tells what of the window it leaves open.
    void Gather();
    Vec2 OpenRows() const { return batch_.OpenRows(); }
    float WorldShows() const { return batch_.WorldShows(); }
    /// What was gathered, over the bound framebuffer, which has the device's screen size and may be kept
    /// upside down. Depth test and culling must be off; a scissor test leaves the rest as it was.
    void Paint(bool upsideDown = false);
    /// Where what was gathered differs from what was painted last.
    paint::Changes Changed() const { return batch_.Changed(); }

private:
    void DropStalePictures();
    /// Answers whether anything below the element can be seen.
    bool PaintElement(UiElement& element);

    /// A page takes the largest picture, and the usual screen's pictures and letters together.
    Atlas atlas_{{1024, 1024}};
    GlyphAtlas glyphs_{atlas_};
    paint::Pictures pictures_{atlas_};
    paint::Batch batch_;
    paint::ImagePainter images_{batch_, pictures_};
    paint::LabelPainter labels_{batch_, glyphs_};
    Vec2 paintedSize_{0};
};

}  // namespace engine
