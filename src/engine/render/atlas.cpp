/*
 * Copies bitmaps into shared texture pages. `Add` puts a rim of one pixel round the bitmap, has
 * `PlaceFor` find a corner for it, uploads the rimmed pixels there and returns texture coordinates
 * that leave the rim out. Pages are tried in order, and a new one is added when none has room.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/base/error.h"

namespace engine {
namespace {

/// The bitmap with its outermost pixels repeated once all round.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    for (int y = 0; y < rimmed.height; ++y) {
        // For a bitmap 4 rows high, y runs from 0 to 5 and takes rows 0, 0, 1, 2, 3, 3.
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(bitmap.At(0, row), Bitmap::kChannels, rimmed.At(0, y));
        std::copy_n(bitmap.At(0, row), bitmap.width * Bitmap::kChannels, rimmed.At(1, y));
        std::copy_n(bitmap.At(bitmap.width - 1, row), Bitmap::kChannels, rimmed.At(rimmed.width - 1, y));
    }
    return rimmed;
}

std::vector<std::uint8_t> FirstChannel(const Bitmap& bitmap) {
    std::vector<std::uint8_t> channel(bitmap.width * bitmap.height);
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] = bitmap.pixels[i * Bitmap::kChannels];
    return channel;
}

}  // namespace

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap rimmed = WithRim(bitmap);
    const auto [page, corner] = PlaceFor({rimmed.width, rimmed.height});
    if (texels_ == gl::Texels::Gray) {
        page.texture.Update(corner.x, corner.y, rimmed.width, rimmed.height, FirstChannel(rimmed).data());
    } else {
        page.texture.Update(corner.x, corner.y, rimmed.width, rimmed.height, rimmed.pixels.data());
    }
    // The bitmap proper starts a pixel inside its corner: at (10, 20) on a page 100 pixels square,
    // that is (0.11, 0.21).
    const Vec2 topLeft = Vec2{corner + 1} / Vec2{pageSize_};
    return {&page.texture, topLeft, topLeft + Vec2{bitmap.width, bitmap.height} / Vec2{pageSize_}};
}

Atlas::Spot Atlas::PlaceFor(glm::ivec2 size) {
    for (Page& page : pages_) {
        if (const std::optional<glm::ivec2> corner = page.free.Place(size)) return {page, *corner};
    }
    // A deque does not move its elements when it grows at the end, so the page pointers in earlier
    // regions stay valid.
    Page& page = pages_.emplace_back(pageSize_, texels_);
    const std::optional<glm::ivec2> corner = page.free.Place(size);
    if (!corner) Panic("A bitmap is larger than a page of the atlas.");
    return {page, *corner};
}

}  // namespace engine
