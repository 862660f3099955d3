/*
 * Turns a sprite's SVG file into pixels of an exact size. `Svg` reads the file, finds the root tag
 * and takes the size and the view box from it. `SpriteSize` needs no more than that;
 * `RasteriseSprite` has the root tag rewritten for the wanted size, lets SDL_image draw the text
 * and multiplies the colours by alpha.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/owned.h"

namespace engine {
namespace {

class Svg {
public:
    explicit Svg(const Sprite& sprite) : file_("art/" + sprite.Name() + ".svg"), text_(ReadAsset(file_)) {
        const std::size_t start = text_.find("<svg");
        // A search that starts at `npos` finds nothing, so the check below covers a missing `<svg`
        // as well as a tag that never ends.
        rootEnd_ = text_.find('>', start);
        if (rootEnd_ == std::string::npos) Fail("it is not an SVG");
        root_ = text_.substr(start, rootEnd_ - start);
        // Leaves spaces as the separators, so that `>>` can read a view box like "0,0,40,20" and
        // `Attribute` finds a name that begins a new line.
        std::ranges::replace_if(
            root_, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');

        Attribute("width") >> size_.x;
        Attribute("height") >> size_.y;
        view_ = Vec4{0, 0, size_};
        Attribute("viewBox") >> view_.x >> view_.y >> view_.z >> view_.w;
        // One missing side is enough to take both from the view box: with "0 0 40 20" and no
        // width, the size is 40 by 20.
        if (size_.x <= 0 || size_.y <= 0) size_ = {view_.z, view_.w};
        if (size_.x <= 0 || size_.y <= 0) Fail("it states no size");
    }

    Vec2 Size() const { return size_; }

    /// The reader itself only scales evenly. Of an attribute that is given twice, it takes the later.
    std::string StretchedTo(int width, int height) const {
        return std::string{text_}.insert(
            rootEnd_, Format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                             width, height, view_.x, view_.y, view_.z, view_.w));
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw FatalError(Format("Cannot draw {}: {}.", AssetPath(file_), reason));
    }

private:
    /// Reads on from the value of one of the root's attributes; empty when there is none.
    std::istringstream Attribute(std::string_view name) const {
        const std::string opening = Format(" {}=", name);
        const std::size_t found = root_.find(opening);
        if (found == std::string::npos) return {};
        // The extra 1 skips the opening quote. The limit keeps `substr` from throwing when the tag
        // ends right after the equals sign.
        return std::istringstream{root_.substr(std::min(found + opening.size() + 1, root_.size()))};
    }

    std::string file_;
    std::string text_;
    std::string root_;
    std::size_t rootEnd_ = 0;
    Vec2 size_{0};
    Vec4 view_{0};
};

}  // namespace

Vec2 SpriteSize(const Sprite& sprite) {
    return Svg{sprite}.Size();
}

Bitmap RasteriseSprite(const Sprite& sprite, int width, int height) {
    const Svg svg{sprite};
    const std::string text = svg.StretchedTo(width, height);
    // SDL reads straight from `text` and makes no copy, so `text` has to outlive `source`.
    const Owned<SDL_RWops, SDL_RWclose> source{
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))};
    const Owned<SDL_Surface, SDL_FreeSurface> surface{IMG_LoadSizedSVG_RW(source.get(), 0, 0)};
    if (!surface) svg.Fail(SDL_GetError());
    if (surface->w != width || surface->h != height) svg.Fail("its size cannot be set");

    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        // Steps by the pitch, as a surface's rows may be longer than their pixels.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* to = bitmap.At(0, y);
        for (int x = 0; x < width; ++x, from += Bitmap::kChannels, to += Bitmap::kChannels) {
            // Adding 127 rounds to the nearest: 101 at an alpha of 100 is 39.6 and becomes 40.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace engine
