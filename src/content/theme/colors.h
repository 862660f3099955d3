#pragma once

#include "engine/base/math.h"

/// The colours of the screens. The pictures in `assets/art` are drawn in the same ones.
namespace content::colors {

/// Outlines, and headings on a panel.
inline const engine::Color kInk = engine::Rgb(0x252a5e);
/// Body text on a panel.
inline const engine::Color kSlate = engine::Rgb(0x59629b);
/// Hollows in a panel.
inline const engine::Color kMist = engine::Rgb(0xd9e3f8);
/// Behind text that stands over the game.
inline const engine::Color kShade = engine::Rgb(0x1b2050, 0.6f);

inline const engine::Color kGreen = engine::Rgb(0x4fd342);
inline const engine::Color kBlue = engine::Rgb(0x35a7ff);
inline const engine::Color kGold = engine::Rgb(0xffd23c);
inline const engine::Color kOrange = engine::Rgb(0xff9d23);
inline const engine::Color kRed = engine::Rgb(0xff5062);
inline const engine::Color kPurple = engine::Rgb(0x9d63ff);

}  // namespace content::colors

namespace content {

/// The paints that buttons, ribbons and bars come in. Green goes on or buys, orange asks for a video, blue is
/// neutral, purple is special, red closes or warns, and grey declines.
enum class Paint { Green, Blue, Orange, Purple, Red, Grey };

/// As the pictures' names spell it.
const char* NameOf(Paint paint);
/// The paint's dark shade, which outlines type on it.
engine::Color OutlineOf(Paint paint);

}  // namespace content
