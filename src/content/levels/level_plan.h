#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace content {

enum class EntryKind {
    Ground,
    Bridge,
    Number,
    Green,
    Bonus,
    Plus,
    Minus,
    MinusBox,
    CutterBox,
    Saw,
    RedSaw,
    Block,
    Pad,
    Disc,
    Gate,
    Magnet,
    Shield,
    Gift,
    Double,
    Speed,
    Revive,
};

/// A rectangle of ground that runs forward from `z`.
struct Floor {
    float x = 0;
    float z = 0;
    float width = 2;
    float length = 0;
    bool leftRail = false;
    bool rightRail = false;

    float End() const { return z + length; }
    /// Whether the point lies on it, at least `margin` from both sides.
    bool Holds(engine::Vec3 point, float margin) const {
        return point.z >= z && point.z <= End() && glm::abs(point.x - x) <= width / 2 - margin;
    }
};

/// Travels to `toX` in that many seconds, and back, for ever.
struct Slide {
    float toX = 0;
    float seconds = 0;
};

/// One thing on the track. Each kind reads only the fields that it needs.
struct Entry {
    EntryKind kind = EntryKind::Number;
    engine::Vec3 position{0};
    int value = 0;
    float width = 0;
    std::optional<Slide> slide;
    /// A piece of ground or a bridge itself, or the bridge that a disc button raises.
    Floor floor;
};

/// A level file, read and checked. assets/levels/README.md describes the format.
struct LevelPlan {
    std::string name;
    std::vector<Entry> entries;
    float finishZ = 0;
    /// The strengths of the glass walls behind the finish line, rising.
    std::vector<int> walls;

    /// The piece of ground or the fixed bridge that holds the point; null when there is none.
    const Floor* FloorUnder(engine::Vec3 point, float margin = 0) const;
    /// The piece that leads up to the finish line.
    const Floor* FloorAtFinish() const { return FloorUnder({0, 0, finishZ - 0.01f}); }
};

}  // namespace content
