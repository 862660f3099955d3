#pragma once

#include <deque>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"
#include "engine/render/skyline.h"

namespace engine {

/// Packs many small bitmaps into few textures, so that they can be drawn together.
class Atlas {
public:
    struct Region {
        const gl::Texture* page = nullptr;
        /// Texture coordinates of the bitmap's top left and bottom right corners.
        Vec2 topLeft{0};
        Vec2 bottomRight{0};

        /// For a point given in fractions of the bitmap, from its bottom left.
        Vec2 At(Vec2 share) const { return mix(topLeft, bottomRight, Vec2{share.x, 1 - share.y}); }
    };

    /// Every page has the same size. Gray pages keep the first channel of each bitmap.
    explicit Atlas(glm::ivec2 pageSize, gl::Texels texels = gl::Texels::Rgba)
        : pageSize_(pageSize), texels_(texels) {}

    /// The region is good until `Clear`. Sampling at its edge never picks up a neighbour. The bitmap must be
    /// no larger than `LargestBitmap`.
    Region Add(const Bitmap& bitmap);
    /// A page, less the pixel that is kept all round each bitmap.
    glm::ivec2 LargestBitmap() const { return pageSize_ - 2; }
    void Clear() { pages_.clear(); }
    std::size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        Page(glm::ivec2 size, gl::Texels texels) : texture(size.x, size.y, nullptr, texels), free(size) {}

        gl::Texture texture;
        Skyline free;
    };
    struct Spot {
        Page& page;
        glm::ivec2 corner;
    };

    /// On a new page if no other has room.
    Spot PlaceFor(glm::ivec2 size);

    glm::ivec2 pageSize_;
    gl::Texels texels_;
    std::deque<Page> pages_;
};

}  // namespace engine
