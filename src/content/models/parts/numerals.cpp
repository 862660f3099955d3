#include "content/models/parts/numerals.h"

#include "content/models/digits.h"
#include "engine/mesh/lettering.h"

namespace content::models {
namespace {

constexpr float kTrackBevel = 0.007f;
constexpr float kTrackTolerance = 0.003f;
const Color kTrackWall{0.56f, 0.56f, 0.7f, 1};
const Color kTrackFoot{0.86f, 0.86f, 0.94f, 1};

constexpr float kRimWidth = 0.012f;
constexpr float kSkinRelief = 0.008f;
const Color kRim{0.17f, 0.16f, 0.36f, 1};

/// Leaves room for a bevel that grows outward.
Outline Figures(const std::string& figures, float bevel, float tolerance) {
    const float width = kDigitSize.x + kDigitPitch * (figures.size() - 1);
    return Lettering(figures, kDigitSize.y - 2 * bevel, width - bevel, tolerance);
}

}  // namespace

Shape TrackDigit(int digit) {
    return Extrude(Figures(std::to_string(digit), kTrackBevel, kTrackTolerance),
                   {.depth = kDigitSize.z, .bevel = kTrackBevel, .hasBack = false, .wallColor = kTrackWall})
        .Stand()
        .Each([](Vertex& vertex) { vertex.color *= mix(kTrackFoot, kWhite, vertex.position.y / kDigitSize.y); });
}

Shape SkinnedFigures(const std::string& figures, float tolerance) {
    const Outline outline = Figures(figures, kRimWidth, tolerance);
    Shape skin = Extrude(outline, {.depth = kDigitSize.z, .bevel = kSkinRelief / 3});
    const Bounds extent = skin.Extent();
    const Shape rim = Extrude(
        outline, {.depth = kDigitSize.z - kSkinRelief, .bevel = kRimWidth, .faceColor = kRim, .wallColor = kRim});
    return skin.Add(rim)
        .Each([&](Vertex& vertex) {
            const Vec3 share = (vertex.position - extent.min) / extent.Size();
            vertex.uv = {share.x, 1 - share.y};
        })
        .Stand();
}

}  // namespace content::models
