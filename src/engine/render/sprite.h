#pragma once

#include <string>

namespace engine {

/// Names the picture `assets/art/<name>.svg`. One unit of the SVG is one unit of the canvas.
class Sprite {
public:
    Sprite() = default;
    /// With a `border`, the picture is sliced in nine: that many units at each edge keep their size when the
    /// rest stretches. Throws `FatalError` when there is no such picture.
    explicit Sprite(std::string name, float border = 0);

    const std::string& Name() const { return name_; }
    float Border() const { return border_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
    float border_ = 0;
};

}  // namespace engine
