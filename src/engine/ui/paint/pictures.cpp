/*
 * Finds or makes a picture of a sprite for the size at which it is shown. The pixel size and the
 * border are settled first, then the sprite's earlier pictures are searched. Only when none suits
 * is a new one rasterised, added to the atlas and kept.
 */
#include "engine/ui/paint/pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine::paint {
namespace {

/// A picture up to this much larger than needed is still sharp, and saves making another.
constexpr float kLargestExcess = 1.15f;
/// A sprite shown larger than either of these is a soft backdrop, and is stretched instead.
constexpr float kLargestMagnification = 3;
constexpr float kWidestPicture = 1020;

std::optional<Color> PlainMiddle(const Bitmap& bitmap, int border) {
    if (border == 0) return std::nullopt;
    const std::uint8_t* middle = bitmap.At(bitmap.width / 2, bitmap.height / 2);
    for (int y = border; y < bitmap.height - border; ++y) {
        for (int x = border; x < bitmap.width - border; ++x) {
            if (!std::equal(middle, middle + Bitmap::kChannels, bitmap.At(x, y))) return std::nullopt;
        }
    }
    // Dividing by alpha turns a red of 64 at alpha 128 into 0.5. The floor of 1 keeps a fully
    // clear pixel from dividing by zero.
    const float alpha = middle[3];
    return Color{Vec3{middle[0], middle[1], middle[2]} / std::max(alpha, 1.0f), alpha / 255};
}

}  // namespace

Pictures::Picture Pictures::Of(const Sprite& sprite, Vec2 shownSize) {
    Entry& entry = EntryOf(sprite);
    Vec2 units = entry.size;
    // A sliced sprite is made at its own size, however large it is shown. A plain one of 100 by
    // 100 shown at 500 by 200 is made for 300 by 200.
    if (sprite.Border() == 0) {
        units = glm::min(shownSize, entry.size * kLargestMagnification);
        units *= std::min(1.0f, kWidestPicture / units.x);
    }
    const Vec2 pixels =
        glm::clamp(glm::round(units * Canvas::PixelsPerUnit()), Vec2{1}, Vec2{atlas_.LargestBitmap()});
    // Rounded up to whole pixels, but at most half the shorter side, so that two borders fit.
    const float border = std::min(std::ceil(sprite.Border() * pixels.x / entry.size.x),
                                  std::floor(std::min(pixels.x, pixels.y) / 2));

    for (const Picture& picture : entry.pictures) {
        const Vec2 excess = picture.pixels / pixels;
        // For 100 by 100 pixels, a picture of 110 by 110 serves, but one of 120 by 120 is too
        // large and one of 99 by 110 too small.
        const bool suits =
            std::min(excess.x, excess.y) >= 1 && std::max(excess.x, excess.y) <= kLargestExcess;
        if (suits && picture.border == border) return picture;
    }
    const Bitmap bitmap = RasteriseSprite(sprite, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    return entry.pictures.emplace_back(
        Picture{atlas_.Add(bitmap), pixels, border, PlainMiddle(bitmap, static_cast<int>(border))});
}

Pictures::Entry& Pictures::EntryOf(const Sprite& sprite) {
    // Sprites are told apart by name alone, and each name is measured once until `Forget`.
    const auto [entry, isNew] = entries_.try_emplace(sprite.Name());
    if (isNew) entry->second.size = SpriteSize(sprite);
    return entry->second;
}

}  // namespace engine::paint
