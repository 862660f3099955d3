#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"

namespace engine::paint {

/// Rasterises each sprite into the atlas when it is first shown, at the size at which it is shown.
class Pictures {
public:
    struct Picture {
        Atlas::Region region;
        Vec2 pixels;
        /// The width of a sliced sprite's border, in those pixels.
        float border = 0;
        /// The colour inside the border, if it is all one.
        std::optional<Color> plainMiddle;
    };

    explicit Pictures(Atlas& atlas) : atlas_(atlas) {}

    /// In canvas units.
    Vec2 SizeOf(const Sprite& sprite) { return EntryOf(sprite).size; }
    /// The sprite for showing at this many canvas units.
    Picture Of(const Sprite& sprite, Vec2 shownSize);
    /// For when the atlas has been cleared.
    void Forget() { entries_.clear(); }

private:
    struct Entry {
        Vec2 size;
        std::vector<Picture> pictures;
    };

    Entry& EntryOf(const Sprite& sprite);

    Atlas& atlas_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::paint
