#include "content/models/skin_preview.h"

#include "content/models/digits.h"
#include "content/models/parts/numerals.h"

namespace content {
using namespace models;
namespace {

constexpr float kTolerance = 0.0004f;
constexpr int kSegments = 48;

/// Wider than a digit with its body, so that the three stand apart as they turn.
constexpr float kPreviewPitch = 0.2f;

/// Three digits apart, as the runner has them, with one picture spread across all three.
Shape PreviewFigures() {
    Shape figures;
    for (int digit = 1; digit <= 3; ++digit) {
        figures.Add(
            SkinnedFigures(std::to_string(digit), kTolerance).Move(kRight * (kPreviewPitch * (digit - 2))));
    }
    const Bounds extent = figures.Extent();
    figures.Each([&](Vertex& vertex) {
        if (vertex.uv.x < 0) return;  // The body, which no picture covers.
        const Vec2 share = Vec2{vertex.position - extent.min} / Vec2{extent.Size()};
        vertex.uv = {share.x, 1 - share.y};
    });
    return figures.Scale(kSkinPreviewSize.y / kDigitSize.y);
}

Shape Pedestal() {
    const float radius = kPedestalRadius;
    return Puck(radius, kPedestalHeight * 0.45f, 0.03f, kSegments)
        .Paint(Darker(kPurple, 0.25f), kPurple)
        .Add(Puck(radius * 0.95f, kPedestalHeight * 0.62f, 0.015f, kSegments).Paint(kGold))
        .Add(Puck(radius * 0.91f, kPedestalHeight, 0.03f, kSegments).Paint(Rgb(0xcfd6fa), kWhite))
        .Move(kUp * -kPedestalHeight)
        .Add(Ring(radius * 0.76f, radius * 0.8f, kSegments).Paint(Rgb(0xe0dcff)).Move(kUp * kPaintLift));
}

}  // namespace

void DressSkinPreview(SceneObject& object, MaterialRef material) {
    object.Add<MeshRenderer>(MeshOf<PreviewFigures>(), std::move(material));
}

void DressPedestal(SceneObject& object) {
    object.Add<MeshRenderer>(MeshOf<Pedestal>(), Glossy());
}

}  // namespace content
