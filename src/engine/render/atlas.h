#pragma once

#include <deque>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine {

/// Packs many small bitmaps into few textures, so that they can be drawn together.
class Atlas {
public:
    static constexpr int kLargestSide = 1022;

    struct Region {
        const gl::Texture* page = nullptr;
        /// Texture coordinates of the bitmap's top left and bottom right corners.
        Vec2 topLeft{0};
        Vec2 bottomRight{0};

        /// For a point given in fractions of the bitmap, from its bottom left.
        Vec2 At(Vec2 share) const { return mix(topLeft, bottomRight, Vec2{share.x, 1 - share.y}); }
    };

    /// Pages are 1024 high. Those after the first are at most 1024 wide, so that a little more costs little.
    explicit Atlas(int firstPageWidth) : firstPageWidth_(firstPageWidth) {}

    /// The region is good until `Clear`. Sampling at its edge never picks up a neighbour.
    Region Add(const Bitmap& bitmap);
    void Clear();
    std::size_t PageCount() const { return pages_.size(); }

private:
    /// A strip of a page, filled from the left.
    struct Shelf {
        gl::Texture* page;
        int pageWidth;
        int x;
        int y;
        int height;
    };

    Shelf& ShelfFor(int width, int height);

    int firstPageWidth_;
    std::deque<gl::Texture> pages_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
