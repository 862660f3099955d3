/*
 * Builds closed contours and works out how their edges face, join, grow and simplify. The
 * direction of a contour carries meaning throughout: EdgeNormal takes the solid to be on the left,
 * and Miter and Grown build on that. Indices wrap round, since the last point joins the first
 * without being repeated.
 */
#include "engine/mesh/outline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float kCreaseCosine = 0.55f;
/// Keeps a needle-sharp corner from shooting far out.
constexpr float kLeastMiterDivisor = 0.5f;

}  // namespace

Vec2 Direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// Turns the edge a quarter clockwise: one toward +x gives (0, -1). The two points must differ, or
// there is no direction to normalize.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

// A cosine of 0.55 is a bend of about 57 degrees. Swapping the arguments on a softer bend gives
// the identical vector.
Vec2 SoftenedNormal(Vec2 own, Vec2 neighbour) {
    return dot(own, neighbour) > kCreaseCosine ? glm::normalize(own + neighbour) : own;
}

Contour Circle(float radius, int corners) {
    Contour circle;
    for (int i = 0; i < corners; ++i) circle.push_back(Direction(360.0f * i / corners) * radius);
    return circle;
}

Contour Star(float outerRadius, float innerRadius, int points) {
    Contour star;
    // Even corners are tips and odd ones notches; five points make ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        star.push_back(Direction(90 + 180.0f * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return star;
}

Contour RoundedRectangle(Vec2 size, float radius) {
    Contour rectangle;
    for (float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The signs of the diagonal pick the quadrant, such as (1, 1) for the first quarter, and
        // the arc's centre sits in from that corner by the radius.
        const Vec2 center = glm::sign(Direction(quarter + 45)) * (size * 0.5f - radius);
        for (float step : {0.0f, 30.0f, 60.0f, 90.0f}) {
            rectangle.push_back(center + Direction(quarter + step) * radius);
        }
    }
    return rectangle;
}

Contour Symmetric(Contour rightHalf) {
    // Counting down from the original size never reaches the points appended on the way.
    for (std::size_t i = rightHalf.size(); i-- > 0;) {
        const Vec2 point = rightHalf[i];
        // A point on the axis is its own mirror image, and a copy would make an edge without
        // length.
        if (point.x != 0) rightHalf.push_back({-point.x, point.y});
    }
    return rightHalf;
}

Vec2 Miter(const Contour& contour, std::size_t point) {
    const std::size_t count = contour.size();
    const Vec2 before = EdgeNormal(contour[(point + count - 1) % count], contour[point]);
    const Vec2 after = EdgeNormal(contour[point], contour[(point + 1) % count]);
    // Normals (1, 0) and (0, 1) give (1, 1), which moves both edges by 1. The least divisor takes
    // over when the bend exceeds 120 degrees.
    return (before + after) / std::max(1 + dot(before, after), kLeastMiterDivisor);
}

Outline Grown(Outline outline, float distance) {
    for (Contour& contour : outline) {
        // Miter reads both neighbours, so it needs the points as they were before the loop moved
        // them.
        const Contour given = contour;
        for (std::size_t i = 0; i < given.size(); ++i) contour[i] += Miter(given, i) * distance;
    }
    return outline;
}

Contour Simplified(const Contour& contour, float tolerance) {
    const std::size_t count = contour.size();
    std::vector<std::size_t> kept(count);
    for (std::size_t i = 0; i < count; ++i) kept[i] = i;

    // How far the contour as given would be from the new edge, if a kept point went.
    const auto errorWithout = [&](std::size_t place) {
        const std::size_t from = kept[(place + kept.size() - 1) % kept.size()];
        const std::size_t to = kept[(place + 1) % kept.size()];
        const Vec2 across = EdgeNormal(contour[from], contour[to]);
        float error = 0;
        // Walks the original points, dropped ones included, so that errors do not build up from
        // one removal to the next.
        for (std::size_t i = from; i != to; i = (i + 1) % count) {
            error = std::max(error, std::abs(dot(contour[i] - contour[from], across)));
        }
        return error;
    };
    // Removes the least harmful point and measures again, since each removal changes its
    // neighbours' edges. Three points stay, the fewest that enclose an area.
    while (kept.size() > 3) {
        std::vector<float> errors(kept.size());
        for (std::size_t place = 0; place < kept.size(); ++place) errors[place] = errorWithout(place);
        const auto least = std::ranges::min_element(errors);
        // With a tolerance of 0 this stops at once and keeps the contour whole.
        if (*least >= tolerance) break;
        kept.erase(kept.begin() + (least - errors.begin()));
    }

    Contour simple;
    for (std::size_t index : kept) simple.push_back(contour[index]);
    return simple;
}

}  // namespace engine
