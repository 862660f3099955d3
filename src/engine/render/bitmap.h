#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// Rows of pixels from the top: a byte each for red, green, blue and alpha, the colours multiplied by alpha.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows * kChannels) {}

    std::uint8_t* At(int x, int y) { return &pixels[(y * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * kChannels]; }
};

/// The size that the sprite's SVG states. Throws `FatalError` when it states none.
Vec2 SpriteSize(const Sprite& sprite);

/// The sprite stretched to exactly this many pixels. Shapes, strokes and gradients are drawn; text, filters,
/// clip paths and masks are not. Throws `FatalError` when the SVG cannot be read.
Bitmap RasteriseSprite(const Sprite& sprite, int width, int height);

}  // namespace engine
