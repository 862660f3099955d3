#pragma once

#include <vector>

#include "engine/render/label_3d.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/world/viewpoint.h"

namespace engine {

/// Collects a frame's labels, and draws them with one call.
class LabelPainter {
public:
    LabelPainter();

    void Clear() { vertices_.clear(); }
    /// Leaves out a label that is not in view.
    void Add(const Label3D& label, const Viewpoint& view);
    void Add(const Label3D& label, const Mat4& matrix);
    void Paint(const Viewpoint& view);

private:
    /// As `label.vert` reads it.
    struct LabelVertex {
        Vec3 position;
        Vec2 texturePoint;
        Color color;
        /// The value of the distance field down to which this colour reaches.
        float edge;
    };

    /// The text that was last laid out, made `growth` ems bolder.
    void AddGlyphs(const Mat4& emToWorld, Color color, float growth);

    gl::Program program_ = WorldProgram("label");
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    Typeface typeface_;
    /// One page holds some twenty characters, which is more than numbers need. The shader reads one channel.
    Atlas atlas_{{512, 256}, gl::Texels::Gray};
    GlyphAtlas glyphs_{atlas_};
    TextLayout text_;
    const gl::Texture* page_ = nullptr;
    std::vector<LabelVertex> vertices_;
};

}  // namespace engine
