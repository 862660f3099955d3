#pragma once

#include <array>
#include <cstddef>

namespace engine::paint {

/// The lines at which an image is cut into cells, along one of its axes, in rising order.
class Stops {
public:
    struct Stop {
        /// In the element's own space.
        float position;
        /// How far through the picture it lies, from 0 to 1.
        float share;
        float coverage = 1;
    };

    Stops(float min, float max) : stops_{{{min, 0}, {max, 1}}} {}

    std::size_t Count() const { return count_; }
    const Stop& operator[](std::size_t index) const { return stops_[index]; }

    /// Gives `share` of the picture at each end this length, and leaves the rest to stretch.
    void Slice(float length, float share);
    /// Drops everything beyond this position.
    void CutAt(float position);
    /// Fades both ends out over one pixel, of this length, which smooths a slanting edge.
    void Feather(float pixel);

private:
    void Insert(std::size_t index, Stop stop);

    std::array<Stop, 6> stops_;
    std::size_t count_ = 2;
};

}  // namespace engine::paint
