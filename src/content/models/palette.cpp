/*
 * Holds the colours of the four worlds and applies the sky part of them to a camera. A level
 * number picks a palette, which is then handed to the shape builders and to `PaintSky`. The haze
 * distances are the same in every world.
 */
#include "content/models/palette.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"

namespace content {
namespace {

using engine::Rgb;

constexpr int kLevelsPerWorld = 5;
constexpr float kHazeStart = 12;
constexpr float kHazeEnd = 29;

}  // namespace

const Palette& PaletteOfLevel(int level) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Palettes compare by landscape alone, so an added one needs a landscape of its own, or it
    // would count as equal to another.
    static const std::array<Palette, 4> palettes{{
        {.landscape = Landscape::Meadow,
         .skyTop = Rgb(0x2fa4ff),
         .skyBottom = Rgb(0x1479f0),
         .skyGlow = Rgb(0xe4faff, 0.85f),
         .track = Rgb(0xe2eafa),
         .stripe = Rgb(0xbfd1f0),
         .edge = Rgb(0xff8c1a),
         .turf = Rgb(0x6fd83a),
         .rock = Rgb(0xc98d5e),
         .foliage = Rgb(0x22a84c),
         .accent = Rgb(0xff7fa8)},
        {.landscape = Landscape::Desert,
         .skyTop = Rgb(0xff8a4a),
         .skyBottom = Rgb(0xe6503c),
         .skyGlow = Rgb(0xfff3c2, 0.85f),
         .track = Rgb(0xfae2c0),
         .stripe = Rgb(0xefc38f),
         .edge = Rgb(0x0fb0a0),
         .turf = Rgb(0xf6c158),
         .rock = Rgb(0xc4552f),
         .foliage = Rgb(0x3db86b),
         .accent = Rgb(0xff5d8f)},
        {.landscape = Landscape::Candy,
         .skyTop = Rgb(0xb46af0),
         .skyBottom = Rgb(0x5840dc),
         .skyGlow = Rgb(0xffeaf4, 0.85f),
         .track = Rgb(0xfff0db),
         .stripe = Rgb(0xf5d2ab),
         .edge = Rgb(0xff4aa0),
         .turf = Rgb(0xff8cc6),
         .rock = Rgb(0x9a5b45),
         .foliage = Rgb(0x52e0c4),
         .accent = Rgb(0xffd84a)},
        {.landscape = Landscape::Frost,
         .skyTop = Rgb(0x3d55e0),
         .skyBottom = Rgb(0x2f32b8),
         .skyGlow = Rgb(0xbdf0ff, 0.85f),
         .track = Rgb(0xd3e8fb),
         .stripe = Rgb(0xadcdef),
         .edge = Rgb(0x1fb0dd),
         .turf = Rgb(0xf6fbff),
         .rock = Rgb(0x4f8fdc),
         .foliage = Rgb(0x1f9e94),
         .accent = Rgb(0xb9a2ff)},
    }};
    // Levels below 1 count as 1, which also keeps the index from going negative. Level 13 gives 12
    // / 5 = 2, the Candy palette; level 21 gives 20 / 5 = 4, which wraps to 0, the Meadow.
    return palettes[(std::max(level, 1) - 1) / kLevelsPerWorld % palettes.size()];
}

void PaintSky(engine::Camera& camera, const Palette& palette) {
    camera.skyTop = palette.skyTop;
    camera.skyBottom = palette.skyBottom;
    camera.skyGlow = palette.skyGlow;
    camera.hazeStart = kHazeStart;
    camera.hazeEnd = kHazeEnd;
    // The view ends exactly where the haze is complete, so distant things fade out before they are
    // cut off. Moving one without the other would make them pop into view or draw them unseen.
    camera.farDistance = kHazeEnd;
}

}  // namespace content
