#include "engine/ui/paint/batch.h"

#include <algorithm>

namespace engine::paint {
namespace {

/// As in the shader, which greys only what is textured.
const Vec3 kBrightness{0.3f, 0.55f, 0.15f};

Color Premultiplied(const Ink& ink) {
    Vec3 color{ink.tint};
    if (!ink.page) color = mix(color, Vec3{dot(color, kBrightness)}, ink.greyness);
    return Color{color, 1} * Clamp01(ink.tint.a);
}

}  // namespace

Batch::Batch() {
    buffer_.Bind();
    layout_.SetLayout({2, 2, 4, 3});
}

void Batch::AddTriangle(const Ink& ink, const std::array<Corner, 3>& corners) {
    if (runs_.empty() || runs_.back().page != ink.page) runs_.push_back({ink.page, false, 0});
    // A run takes the shader of its most demanding triangle, so that it stays one draw call.
    runs_.back().isToned |= ink.gain != 1 || ink.bias != 0 || ink.greyness != 0;
    runs_.back().count += 3;
    pages_.push_back(ink.page);
    const Color tint = Premultiplied(ink);
    for (const Corner& corner : corners) {
        vertices_.push_back({corner.position,
                             corner.texturePoint,
                             tint * corner.coverage,
                             {ink.gain, ink.bias, ink.greyness}});
    }
}

void Batch::AddQuad(const Ink& ink, const std::array<Corner, 4>& corners) {
    AddTriangle(ink, {corners[0], corners[1], corners[2]});
    AddTriangle(ink, {corners[0], corners[2], corners[3]});
}

void Batch::Clear(Vec2 windowSize) {
    vertices_.clear();
    runs_.clear();
    pages_.clear();
    windowSize_ = windowSize;
    openRows_ = {0, windowSize.y};
    worldShows_ = 1;
}

void Batch::Cover(Vec2 min, Vec2 max) {
    // It covers the pixels whose centres it holds: its corners come out of a transform a hair off.
    if (min.x > 0.5f || max.x < windowSize_.x - 0.5f) return;
    if (min.y <= openRows_.x + 0.5f) openRows_.x = std::max(openRows_.x, max.y);
    if (max.y >= openRows_.y - 0.5f) openRows_.y = std::min(openRows_.y, min.y);
}

void Batch::Draw(Vec2 windowSize, bool upsideDown) {
    // Behind a still screen the same triangles are drawn once for each part of the window that changed.
    if (!IsHandedOver()) HandOver(windowSize);
    if (runs_.empty()) return;
    layout_.Bind();
    for (const gl::Program* program : {&plain_, &toned_, &untoned_}) {
        program->Use();
        program->Set("windowSize", windowSize);
        program->Set("rowScale", upsideDown ? 2.0f : -2.0f);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int first = 0;
    for (const Run& run : runs_) {
        ProgramFor(run).Use();
        if (run.page) run.page->Bind();
        gl::DrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
    }
    glDisable(GL_BLEND);
}

void Batch::HandOver(Vec2 windowSize) {
    if (!runs_.empty()) buffer_.Upload(vertices_);
    drawn_.stamps.clear();
    for (const Run& run : runs_) {
        if (run.page && StampWhenDrawn(*run.page) == 0)
            drawn_.stamps.emplace_back(run.page, run.page->Stamp());
    }
    drawn_.windowSize = windowSize;
    // Swapped, not copied, so that each list keeps the room it has grown.
    drawn_.vertices.swap(vertices_);
    drawn_.pages.swap(pages_);
    vertices_.clear();
    pages_.clear();
}

Changes Batch::Changed() const {
    const glm::ivec2 windowSize{windowSize_};
    if (windowSize_ != drawn_.windowSize || HasAnyPageChanged()) return Changes::All(windowSize);
    // Triangles come and go together, as a list or a flight of particles does: what changed lies between
    // the triangles that begin and end both lists alike.
    const std::size_t count = pages_.size(), drawnCount = drawn_.pages.size();
    std::size_t head = 0, tail = 0;
    while (head < std::min(count, drawnCount) && IsAsDrawn(head, head)) ++head;
    while (tail < std::min(count, drawnCount) - head && IsAsDrawn(count - 1 - tail, drawnCount - 1 - tail))
        ++tail;
    ChangedBoxes boxes;
    // A triangle covers nothing outside the box of its corners.
    const auto add = [&](const std::vector<Vertex>& vertices, std::size_t triangle) {
        const Vertex* corner = &vertices[3 * triangle];
        const Vec2 min = glm::min(glm::min(corner[0].position, corner[1].position), corner[2].position);
        const Vec2 max = glm::max(glm::max(corner[0].position, corner[1].position), corner[2].position);
        boxes.Add({min, max});
    };
    for (std::size_t triangle = head; triangle < count - tail; ++triangle) {
        if (count != drawnCount || !IsAsDrawn(triangle, triangle)) add(vertices_, triangle);
    }
    for (std::size_t triangle = head; triangle < drawnCount - tail; ++triangle) {
        if (count != drawnCount || !IsAsDrawn(triangle, triangle)) add(drawn_.vertices, triangle);
    }
    return boxes.InPixels(windowSize);
}

/// Whether its run takes the toned shader or not does not count: both give the same colours.
bool Batch::IsAsDrawn(std::size_t triangle, std::size_t drawnTriangle) const {
    const auto corners = vertices_.begin() + 3 * triangle;
    return pages_[triangle] == drawn_.pages[drawnTriangle] &&
           std::equal(corners, corners + 3, drawn_.vertices.begin() + 3 * drawnTriangle);
}

/// Only pages drawn from now are read: one drawn from then may be gone. A page that was not drawn from
/// then changes nothing that its triangles do not.
bool Batch::HasAnyPageChanged() const {
    return std::ranges::any_of(runs_, [&](const Run& run) {
        const long stamp = run.page ? StampWhenDrawn(*run.page) : 0;
        return stamp != 0 && stamp != run.page->Stamp();
    });
}

long Batch::StampWhenDrawn(const gl::Texture& page) const {
    const auto drawn = std::ranges::find(drawn_.stamps, &page, &std::pair<const gl::Texture*, long>::first);
    return drawn == drawn_.stamps.end() ? 0 : drawn->second;
}

const gl::Program& Batch::ProgramFor(const Run& run) const {
    if (!run.page) return plain_;
    return run.isToned ? toned_ : untoned_;
}

}  // namespace engine::paint
