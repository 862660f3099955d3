/*
 * Keeps the outline of what is filled as steps sorted by column, the first at column 0. Place
 * tries each step as a left edge, asks RowFrom which row is free across the rectangle's whole
 * width, and has Fill redraw the outline over the place it chose.
 */
#include "engine/render/skyline.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> Skyline::Place(glm::ivec2 rectangle) {
    std::optional<glm::ivec2> best;
    for (std::size_t step = 0; step < steps_.size() && steps_[step].x + rectangle.x <= size_.x; ++step) {
        const glm::ivec2 corner{steps_[step].x, RowFrom(step, rectangle.x)};
        if (corner.y + rectangle.y > size_.y) continue;
        if (!best || corner.y < best->y) best = corner;
    }
    if (best) Fill(*best, rectangle);
    return best;
}

int Skyline::RowFrom(std::size_t step, int width) const {
    const int end = steps_[step].x + width;
    int row = 0;
    for (; step < steps_.size() && steps_[step].x < end; ++step) row = std::max(row, steps_[step].y);
    return row;
}

void Skyline::Fill(glm::ivec2 corner, glm::ivec2 rectangle) {
    const int end = corner.x + rectangle.x;
    // The step that the rectangle's right edge cuts carries on after it.
    const auto after = std::ranges::upper_bound(steps_, end, {}, &Step::x);
    // Read before the erase below, which can remove this step. In an area 10 wide, a first
    // rectangle of 4 by 3 turns the step (0, 0) into (0, 3) and (4, 0).
    const int rowAfter = std::prev(after)->y;
    const auto first = std::ranges::lower_bound(steps_, corner.x, {}, &Step::x);
    const auto filled = steps_.insert(steps_.erase(first, after), Step{corner.x, corner.y + rectangle.y});
    if (end < size_.x) steps_.insert(std::next(filled), Step{end, rowAfter});
}

}  // namespace engine
