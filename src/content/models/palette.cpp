#include "content/models/palette.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"

namespace content {
namespace {

using engine::Rgb;

constexpr int kLevelsPerWorld = 5;
constexpr float kHazeStart = 11;
constexpr float kHazeEnd = 30;

}  // namespace

const Palette& PaletteOfLevel(int level) {
    static const std::array<Palette, 4> palettes{{
        {.landscape = Landscape::Meadow,
         .skyTop = Rgb(0xa5e6ff),
         .skyBottom = Rgb(0x1f86f0),
         .track = Rgb(0xffffff),
         .stripe = Rgb(0xebf1fc),
         .edge = Rgb(0xffa233),
         .turf = Rgb(0x86e04c),
         .rock = Rgb(0xc98d5e),
         .foliage = Rgb(0x35bf5a),
         .accent = Rgb(0xff7fa8)},
        {.landscape = Landscape::Desert,
         .skyTop = Rgb(0xffdfa0),
         .skyBottom = Rgb(0xf9705e),
         .track = Rgb(0xfffdf7),
         .stripe = Rgb(0xfcefdf),
         .edge = Rgb(0x17c3b2),
         .turf = Rgb(0xffd277),
         .rock = Rgb(0xd9693f),
         .foliage = Rgb(0x3db86b),
         .accent = Rgb(0xff5d8f)},
        {.landscape = Landscape::Candy,
         .skyTop = Rgb(0xffcdec),
         .skyBottom = Rgb(0x9a62f2),
         .track = Rgb(0xfffcfe),
         .stripe = Rgb(0xfbeaf6),
         .edge = Rgb(0xff6cb8),
         .turf = Rgb(0xff9bd0),
         .rock = Rgb(0x9a5b45),
         .foliage = Rgb(0x52e0c4),
         .accent = Rgb(0xffd84a)},
        {.landscape = Landscape::Frost,
         .skyTop = Rgb(0x7fa8f5),
         .skyBottom = Rgb(0x23277e),
         .track = Rgb(0xfaffff),
         .stripe = Rgb(0xe2f2fb),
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
    camera.hazeStart = kHazeStart;
    camera.hazeEnd = kHazeEnd;
    camera.farDistance = kHazeEnd;
}

}  // namespace content
