#include "content/models/parts/numerals.h"

#include "content/models/digits.h"
#include "engine/mesh/lettering.h"

namespace content::models {
namespace {

/// The camera looks down; leaning back shows it more of a digit's face, and less of its top.
constexpr float kLeanDegrees = 7;

constexpr float kTrackBevel = 0.011f;
/// Keeps the bevel from closing the holes.
constexpr float kTrackThinning = 0.0045f;
constexpr float kTrackTolerance = 0.0022f;
const Color kTrackWall{0.42f, 0.42f, 0.62f, 1};
const Color kTrackFoot{0.7f, 0.74f, 0.92f, 1};

/// A skin is edged in white and set in a dark body, so that both its pale and its dark colours stand out.
constexpr float kSkinThinning = 0.002f;
constexpr float kEdgingWidth = 0.002f;
constexpr float kBodyWidth = 0.016f;
constexpr float kRelief = 0.003f;
const Color kBody = Rgb(0x2c2a7c);
/// Lighter, so that a number seen edge on as it spins reads as a number and not as a dark slab.
const Color kBodySide = Rgb(0x6d55d8);

/// Leaves room for a rim that grows outward.
Outline Figures(const std::string& figures, float rim, float tolerance) {
    const float width = kDigitSize.x + kDigitPitch * (figures.size() - 1);
    return Lettering(figures, kDigitSize.y - 2 * rim, width - rim, tolerance);
}

Shape& Bare(Shape& shape) {
    return shape.Each([](Vertex& vertex) { vertex.uv.x = -1; });
}

}  // namespace

Shape TrackDigit(int digit) {
    const Outline face =
        Grown(Figures(std::to_string(digit), kTrackBevel - kTrackThinning, kTrackTolerance), -kTrackThinning);
    return Extrude(face,
                   {.depth = kDigitSize.z, .bevel = kTrackBevel, .hasBack = false, .wallColor = kTrackWall})
        .Each([](Vertex& vertex) {
            vertex.color *= mix(kTrackFoot, kWhite, vertex.position.y / kDigitSize.y + 0.6f);
        })
        .Turn(kRight * kLeanDegrees)
        .Stand();
}

Shape RunnerDigit(int digit) {
    return SkinnedFigures(std::to_string(digit), kTrackTolerance / 2).Turn(kRight * kLeanDegrees).Stand();
}

Shape SkinnedFigures(const std::string& figures, float tolerance) {
    const Outline outline = Figures(figures, kBodyWidth, tolerance);
    const float front = -kDigitSize.z / 2;
    Shape skin = Decal(Grown(outline, -kSkinThinning), kWhite, kForward * front);
    const Bounds extent = skin.Extent();
    skin.Each([&](Vertex& vertex) {
        const Vec2 share = Vec2{vertex.position - extent.min} / Vec2{extent.Size()};
        vertex.uv = {share.x, 1 - share.y};
    });
    Shape edging = Decal(Grown(outline, kEdgingWidth), kWhite, kForward * (front + kRelief / 2));
    skin.Add(Bare(edging));

    Shape body = Extrude(Grown(outline, kBodyWidth / 2), {.depth = kDigitSize.z - 2 * kRelief,
                                                          .bevel = kBodyWidth / 2,
                                                          .faceColor = kBody,
                                                          .wallColor = kBodySide});
    return Bare(body).Add(skin).Add(Shape(skin).Scale({1, 1, -1})).Stand();
}

}  // namespace content::models
