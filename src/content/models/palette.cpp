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
    static const std::array<Palette, 4> palettes{{
        {.landscape = Landscape::Meadow,
         .skyTop = Rgb(0x2fa4ff),
         .skyBottom = Rgb(0x1479f0),
         .skyGlow = Rgb(0xe4faff, 0.85f),
         .track = Rgb(0xebf1ff),
         .stripe = Rgb(0xcfdefa),
         .edge = Rgb(0xffa233),
         .turf = Rgb(0x86e04c),
         .rock = Rgb(0xc98d5e),
         .foliage = Rgb(0x35bf5a),
         .accent = Rgb(0xff7fa8)},
        {.landscape = Landscape::Desert,
         .skyTop = Rgb(0xff9a62),
         .skyBottom = Rgb(0xf7684f),
         .skyGlow = Rgb(0xfff3c2, 0.85f),
         .track = Rgb(0xfff2df),
         .stripe = Rgb(0xfbdcb8),
         .edge = Rgb(0x17c3b2),
         .turf = Rgb(0xffd277),
         .rock = Rgb(0xd9693f),
         .foliage = Rgb(0x3db86b),
         .accent = Rgb(0xff5d8f)},
        {.landscape = Landscape::Candy,
         .skyTop = Rgb(0xe77ff0),
         .skyBottom = Rgb(0x7d55f0),
         .skyGlow = Rgb(0xffeaf4, 0.85f),
         .track = Rgb(0xfdeefb),
         .stripe = Rgb(0xf4d0ee),
         .edge = Rgb(0xff6cb8),
         .turf = Rgb(0xff9bd0),
         .rock = Rgb(0x9a5b45),
         .foliage = Rgb(0x52e0c4),
         .accent = Rgb(0xffd84a)},
        {.landscape = Landscape::Frost,
         .skyTop = Rgb(0x3d55e0),
         .skyBottom = Rgb(0x2f32b8),
         .skyGlow = Rgb(0xbdf0ff, 0.85f),
         .track = Rgb(0xe6f5ff),
         .stripe = Rgb(0xc4e0f9),
         .edge = Rgb(0x35d6e8),
         .turf = Rgb(0xf6fbff),
         .rock = Rgb(0x6fb4ee),
         .foliage = Rgb(0x1f9e94),
         .accent = Rgb(0xb9a2ff)},
    }};
    return palettes[(std::max(level, 1) - 1) / kLevelsPerWorld % palettes.size()];
}

void PaintSky(engine::Camera& camera, const Palette& palette) {
    camera.skyTop = palette.skyTop;
    camera.skyBottom = palette.skyBottom;
    camera.skyGlow = palette.skyGlow;
    camera.hazeStart = kHazeStart;
    camera.hazeEnd = kHazeEnd;
    camera.farDistance = kHazeEnd;
}

}  // namespace content
