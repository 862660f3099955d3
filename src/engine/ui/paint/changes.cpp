/*
 * Reduces many changed boxes to a few pixel rectangles. `Add` and `Join` keep the listed boxes
 * from nearing one another, so a new box is tested against the list and a grown one is tested
 * again.
 */
#include "engine/ui/paint/changes.h"

#include <algorithm>

namespace engine::paint {
namespace {

/// Boxes nearer than this join: a pass of its own would cost more than drawing the gap between them.
constexpr float kNear = 32;

}  // namespace

bool ChangedBoxes::Box::Nears(const Box& other) const {
    // Both axes must be within reach: spans 0 to 100 and 130 to 200 are, with a gap of 30.
    return glm::all(glm::lessThanEqual(min, other.max + kNear)) &&
           glm::all(glm::lessThanEqual(other.min, max + kNear));
}

void ChangedBoxes::Add(const Box& box) {
    const auto joining = std::ranges::find_if(Listed(), [&](const Box& one) { return one.Nears(box); });
    if (joining != Listed().end()) return Join(joining - Listed().begin(), box);
    if (count_ < boxes_.size()) {
        boxes_[count_++] = box;
        return;
    }
    const auto growth = [&](const Box& one) { return one.Joined(box).Area() - one.Area(); };
    Join(std::ranges::min_element(Listed(), {}, growth) - Listed().begin(), box);
}

Changes ChangedBoxes::InPixels(glm::ivec2 windowSize) const {
    Changes changes;
    for (const Box& box : Listed()) {
        // Rounds outwards, so that partly touched pixels count: 10.2 to 20.1 becomes 10 to 21. A
        // box outside the window ends up empty and is skipped.
        const glm::ivec2 min{glm::floor(glm::max(box.min, Vec2{0}))};
        const glm::ivec2 max{glm::ceil(glm::min(box.max, Vec2{windowSize}))};
        const gl::PixelRect rect{min, glm::max(min, max)};
        if (!rect.IsEmpty()) changes.rects[changes.count++] = rect;
    }
    return changes;
}

void ChangedBoxes::Join(std::size_t index, const Box& box) {
    boxes_[index] = boxes_[index].Joined(box);
    for (std::size_t other = 0; other < count_; ++other) {
        if (other == index || !boxes_[other].Nears(boxes_[index])) continue;
        const Box joined = boxes_[index].Joined(boxes_[other]);
        // The last box fills the freed slot. If that was the grown box itself, `index` must follow
        // it.
        boxes_[other] = boxes_[--count_];
        if (index == count_) index = other;
        return Join(index, joined);
    }
}

}  // namespace engine::paint
