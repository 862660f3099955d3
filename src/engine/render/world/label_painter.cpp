/*
 * Turns labels into triangles in world space, gathers them over a frame and draws them with one
 * call. Adding with a viewpoint shrinks or leaves out a label before its text is laid out; adding
 * with a matrix alone does the layout. Both colours of a label are then built from that one layout
 * in `text_`, which the next label overwrites.
 */
#include "engine/render/world/label_painter.h"

#include <algorithm>
#include <string_view>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::size_t kExpectedVertices = 6 * 1024;
/// Readied at the start, in every pairing, so that no number stalls a frame when it first shows.
constexpr std::string_view kUsualCharacters = "0123456789+-x";
constexpr float kShrinkingDistance = 1;
/// In ems.
constexpr float kOutlineWidth = 0.075f;
constexpr float kSoftEdge = 0.04f;

}  // namespace

LabelPainter::LabelPainter() {
    vertices_.reserve(kExpectedVertices);
    buffer_.Bind();
    layout_.SetLayout({3, 2, 4, 1});
    text_.Set(typeface_, kUsualCharacters);
    for (const char left : kUsualCharacters) {
        glyphs_.FieldOf(typeface_.GlyphOf(left));
        for (const char right : kUsualCharacters) typeface_.Kerning(left, right);
    }
}

void LabelPainter::Add(const Label3D& label, const Viewpoint& view) {
    if (!view.SeesLayerOf(label.Object())) return;
    Mat4 matrix = label.Object().WorldMatrix();
    // Over the last unit before its reach a label shrinks away: with a reach of 10 it is whole up
    // to depth 9, half size at 9.5 and gone at 10.
    const float size = Clamp01((label.reach - view.Depth(matrix[3])) / kShrinkingDistance);
    if (size == 0) return;
    matrix[0] *= size;
    matrix[1] *= size;
    // Sized from the text's length alone, so that a label out of view costs no layout: length 4 at
    // height 1 gives 6 by 2.
    const Vec3 roomiest{label.height * 1.5f * label.text.size(), label.height * 2, 0};
    if (view.Sees(Bounds::Around(Vec3{0}, roomiest).Transformed(matrix))) Add(label, matrix);
}

void LabelPainter::Add(const Label3D& label, const Mat4& matrix) {
    text_.Set(typeface_, label.text);
    if (text_.Glyphs().empty()) return;
    float em = label.height / typeface_.CapHeight();
    // The limit can only shrink: a text 4 ems wide with a `maxWidth` of 2 gets an em of at most
    // 0.5. Zero means no limit.
    if (label.maxWidth > 0) em = std::min(em, label.maxWidth / text_.Size().x);
    const Mat4 emToWorld{matrix[0] * em, matrix[1] * em, matrix[2], matrix[3]};
    // The outline goes in first so that the letters cover it. Both lie in one plane, so the depth
    // test must let equal depth pass.
    if (label.outlineColor.a > 0) AddGlyphs(emToWorld, label.outlineColor, kOutlineWidth);
    AddGlyphs(emToWorld, label.color, 0);
}

void LabelPainter::AddGlyphs(const Mat4& emToWorld, Color color, float growth) {
    // No growth gives 0.5, and growth by half of `kReach` gives 0.25.
    const float edge = 0.5f - 0.5f * growth / GlyphAtlas::kReach;
    for (const auto& [glyph, origin] : text_.Glyphs()) {
        const GlyphAtlas::Field& field = glyphs_.FieldOf(*glyph);
        // One call binds one texture. `Clear` leaves `page_` set, so this holds across frames, not
        // just within one.
        if (page_ && page_ != field.region.page) Panic("3D labels use more characters than one page holds.");
        page_ = field.region.page;
        const Vec2 min = glyph->min - (growth + kSoftEdge);
        const Vec2 max = glyph->max + (growth + kSoftEdge);
        for (const Vec2& corner : {min, Vec2{min.x, max.y}, max, min, max, Vec2{max.x, min.y}}) {
            vertices_.push_back(
                {emToWorld * Vec4{origin + corner, 0, 1}, field.TexturePoint(corner), color, edge});
        }
    }
}

void LabelPainter::Paint(const Viewpoint& view) {
    // Vertices come only from `AddGlyphs`, which sets `page_` first, so it is not null below.
    if (vertices_.empty()) return;
    view.Use(program_);
    page_->Bind();
    layout_.Bind();
    buffer_.Upload(vertices_);
    gl::DrawArrays(GL_TRIANGLES, 0, vertices_.size());
}

}  // namespace engine
