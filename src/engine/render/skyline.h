#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Packs rectangles into an area from its first row on, each as near that row as it will go and, of places as
/// near, in the first column. What is filled is kept as the outline of its far edges, so that a gap beneath
/// that outline is never used again.
class Skyline {
public:
    explicit Skyline(glm::ivec2 size) : size_(size), steps_{{0, 0}} {}

    /// Takes a free place for the rectangle, and answers its corner nearest the first row and column.
    /// Nothing when there is no room.
    std::optional<glm::ivec2> Place(glm::ivec2 rectangle);

private:
    /// From `x` to the next step, or to the area's width, the area is filled up to the row `y`.
    struct Step {
        int x;
        int y;
    };

    /// The first row that a rectangle so wide may take from the column of that step on.
    int RowFrom(std::size_t step, int width) const;
    void Fill(glm::ivec2 corner, glm::ivec2 rectangle);

    glm::ivec2 size_;
    std::vector<Step> steps_;
};

}  // namespace engine
