#include "content/models/skin_preview.h"

#include "content/models/digits.h"
#include "content/models/parts/numerals.h"

namespace content {
using namespace models;
namespace {

constexpr float kTolerance = 0.0004f;
constexpr int kSegments = 48;

Shape PreviewFigures() {
    return SkinnedFigures("123", kTolerance).Scale(kSkinPreviewSize.y / kDigitSize.y);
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
