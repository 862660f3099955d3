#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageHeight = Atlas::kLargestSide + 2;
/// Shelves come in steps of this height, so that bitmaps of nearly one height share them.
constexpr int kShelfStep = 16;

/// The bitmap with its outermost pixels repeated once all round.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    for (int y = 0; y < rimmed.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(bitmap.At(0, row), Bitmap::kChannels, rimmed.At(0, y));
        std::copy_n(bitmap.At(0, row), bitmap.width * Bitmap::kChannels, rimmed.At(1, y));
        std::copy_n(bitmap.At(bitmap.width - 1, row), Bitmap::kChannels, rimmed.At(rimmed.width - 1, y));
    }
    return rimmed;
}

}  // namespace

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap rimmed = WithRim(bitmap);
    Shelf& shelf = ShelfFor(rimmed.width, (rimmed.height + kShelfStep - 1) / kShelfStep * kShelfStep);
    shelf.page->Update(shelf.x, shelf.y, rimmed.width, rimmed.height, rimmed.pixels.data());
    const Vec2 corner{shelf.x + 1, shelf.y + 1};
    const Vec2 pageSize{shelf.pageWidth, kPageHeight};
    shelf.x += rimmed.width;
    return {shelf.page, corner / pageSize, (corner + Vec2{bitmap.width, bitmap.height}) / pageSize};
}

void Atlas::Clear() {
    shelves_.clear();
    pages_.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.x + width <= shelf.pageWidth;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    if (!lowest) {
        const int pageWidth = pages_.empty() ? firstPageWidth_ : std::min(firstPageWidth_, kPageHeight);
        gl::Texture& page = pages_.emplace_back(pageWidth, kPageHeight, nullptr);
        lowest = &shelves_.emplace_back(Shelf{&page, pageWidth, 0, 0, kPageHeight});
    }
    if (lowest->height < 2 * height) return *lowest;

    // It is far too high: a strip of it will do, and the rest stays free.
    const Shelf strip{lowest->page, lowest->pageWidth, lowest->x, lowest->y, height};
    lowest->y += height;
    lowest->height -= height;
    return shelves_.emplace_back(strip);
}

}  // namespace engine
