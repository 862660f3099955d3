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
    const Vec2 pageSize{pageWidth_, kPageHeight};
    shelf.x += rimmed.width;
    return {shelf.page, corner / pageSize, (corner + Vec2{bitmap.width, bitmap.height}) / pageSize};
}

void Atlas::Clear() {
    shelves_.clear();
    pages_.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= 2 * height;
        if (suits && shelf.x + width <= pageWidth_) return shelf;
    }
    for (gl::Texture& page : pages_) {
        int top = 0;
        for (const Shelf& shelf : shelves_) top += shelf.page == &page ? shelf.height : 0;
        if (top + height <= kPageHeight) return shelves_.emplace_back(Shelf{&page, 0, top, height});
    }
    gl::Texture& page = pages_.emplace_back(pageWidth_, kPageHeight, GL_RGBA, nullptr);
    return shelves_.emplace_back(Shelf{&page, 0, 0, height});
}

}  // namespace engine
