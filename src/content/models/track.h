#pragma once

#include "content/models/palette.h"
#include "engine/scene/scene_object.h"

/// A piece of ground has its top at its object's y = 0, is centred on x = 0, and runs from z = 0 to its
/// length.
namespace content {

inline constexpr float kTrackThickness = 0.3f;
/// A rail stands outside the piece's width.
inline constexpr float kRailWidth = 0.1f;
inline constexpr float kRailHeight = 0.07f;

struct TrackShape {
    float width = 2;
    float length = 10;
    /// A side with no rail is an open edge, and is painted with a warning band.
    bool leftRail = true;
    bool rightRail = true;
};

void DressTrack(engine::SceneObject& object, const Palette& palette, const TrackShape& shape);

/// A deck of planks, for narrow crossings and for what a disc button raises.
void DressBridge(engine::SceneObject& object, const Palette& palette, float width, float length);

/// The ring on the ground where the runner waits, centred on the object.
void DressStartPad(engine::SceneObject& object, const Palette& palette);

/// Islands and clouds beside and beneath a track that runs from z = 0 to `length`, and some way past both its
/// ends. One seed always gives one view.
void DressScenery(engine::SceneObject& object, const Palette& palette, float length, unsigned seed);

}  // namespace content
