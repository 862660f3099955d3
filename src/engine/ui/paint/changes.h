#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"
#include "engine/render/gl/objects.h"

namespace engine::paint {

/// What changed since the last frame: a few rectangles, which may overlap, in window pixels from the top
/// left.
struct Changes {
    /// Each costs the UI's draw calls once more.
    static constexpr std::size_t kMost = 3;

    std::array<gl::PixelRect, kMost> rects{};
    std::size_t count = 0;

    static Changes All(glm::ivec2 windowSize) { return {{gl::PixelRect{{0, 0}, windowSize}}, 1}; }
    std::span<const gl::PixelRect> Rects() const { return {rects.data(), count}; }
};

/// Gathers the boxes around what changed into `Changes::kMost` at most. One that meets or nears another joins
/// it; with no room left, it joins the one that grows least by it.
class ChangedBoxes {
public:
    struct Box {
        Vec2 min;
        Vec2 max;

        Box Joined(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
        float Area() const { return (max.x - min.x) * (max.y - min.y); }
        bool Nears(const Box& other) const;
    };

    void Add(const Box& box);
    /// Whole pixels within the window.
    Changes InPixels(glm::ivec2 windowSize) const;

private:
    std::span<Box> Listed() { return {boxes_.data(), count_}; }
    std::span<const Box> Listed() const { return {boxes_.data(), count_}; }
    /// The box grown may now near others, which join it in turn.
    void Join(std::size_t index, const Box& box);

    std::array<Box, Changes::kMost> boxes_{};
    std::size_t count_ = 0;
};

}  // namespace engine::paint
