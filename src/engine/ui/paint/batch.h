#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/ui/paint/changes.h"

namespace engine::paint {

/// How texels become colours: multiplied by the gain, raised by the bias, tinted, and then greyed.
struct Ink {
    /// Null paints the tint alone.
    const gl::Texture* page = nullptr;
    Color tint{1};
    float greyness = 0;
    float gain = 1;
    float bias = 0;
};

struct Corner {
    /// In window pixels from the top left.
    Vec2 position;
    Vec2 texturePoint;
    float coverage = 1;
};

/// Collects a frame's triangles, and draws each run of them that shares a page and a program in one call.
class Batch {
public:
    Batch();

    void AddTriangle(const Ink& ink, const std::array<Corner, 3>& corners);
    /// The corners go round the quad.
    void AddQuad(const Ink& ink, const std::array<Corner, 4>& corners);
    /// Drops what has been collected, and opens the whole window again.
    void Clear(Vec2 windowSize);
    /// Notes an opaque, upright rectangle in window pixels. One as wide as the window, at its top or bottom,
    /// leaves less of it open.
    void Cover(Vec2 min, Vec2 max);
    /// The rows from the top of the window, from `x` to `y`, that nothing opaque covers; the world beneath
    /// the UI need not be drawn in the others.
    Vec2 OpenRows() const { return openRows_; }
    /// Notes a see-through, plain rectangle over the whole window, of that alpha.
    void Veil(float alpha) { worldShows_ *= 1 - Clamp01(alpha); }
    /// How much of the world beneath the UI shows through its veils, from 0 to 1.
    float WorldShows() const { return worldShows_; }
    /// Into a framebuffer of the window's size; one that is `upsideDown` keeps its rows from the top down.
    /// The triangles then count as drawn: drawn again before the next `Clear`, they are the same, and nothing
    /// more may be added until then.
    void Draw(Vec2 windowSize, bool upsideDown = false);
    /// Where the triangles collected would draw differently from those drawn last. Before `Draw`.
    Changes Changed() const;

private:
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        Color tint;
        Vec3 tone;

        bool operator==(const Vertex&) const = default;
    };
    struct Run {
        const gl::Texture* page;
        bool isToned;
        int count;
    };
    /// Of the triangles last drawn.
    struct Drawn {
        std::vector<Vertex> vertices;
        std::vector<const gl::Texture*> pages;
        /// Each page's stamp then.
        std::vector<std::pair<const gl::Texture*, long>> stamps;
        Vec2 windowSize{0};
    };

    /// Uploads the triangles collected and keeps them as drawn, which leaves none collected but their runs.
    void HandOver(Vec2 windowSize);
    bool IsHandedOver() const { return vertices_.empty() && !runs_.empty(); }
    bool IsAsDrawn(std::size_t triangle, std::size_t drawnTriangle) const;
    bool HasAnyPageChanged() const;
    /// 0 for a page that was not drawn from.
    long StampWhenDrawn(const gl::Texture& page) const;

    const gl::Program& ProgramFor(const Run& run) const;

    gl::Program toned_{"ui"};
    /// Texels as they are, tinted: the same colours as `toned_` at its gain of 1, bias of 0 and no grey,
    /// which a software driver works out in less time a pixel. For a run with no glyph and nothing grey.
    gl::Program untoned_{"ui", "#define UNTONED"};
    gl::Program plain_{"ui", "#define PLAIN"};
    gl::Buffer buffer_;
    gl::VertexArray layout_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    /// Of each triangle.
    std::vector<const gl::Texture*> pages_;
    Drawn drawn_;
    Vec2 windowSize_{0};
    Vec2 openRows_{0};
    float worldShows_ = 1;
};

}  // namespace engine::paint
