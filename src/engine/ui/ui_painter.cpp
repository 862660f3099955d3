#include "engine/ui/ui_painter.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/particle_image.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255;
constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.88f;
constexpr float kDisabledGreyness = 0.9f;
/// A button that is wider and higher than this is a backdrop, and shows neither a press nor its state.
constexpr float kLargestButton = 700;
/// With more pages than this, the atlas is mostly pictures that are no longer shown.
constexpr std::size_t kMostPages = 8;

/// The button that the element is a part of, while that is pressed or not interactable.
const Button* AlteredButtonOf(const UiElement& element) {
    const auto* button = dynamic_cast<const Button*>(element.control);
    if (!button || (button->interactable && !button->IsPressed())) return nullptr;
    const Vec2 size = UiElement::Of(button->Object())->Size();
    return std::min(size.x, size.y) <= kLargestButton ? button : nullptr;
}

void Sink(UiElement& element) {
    UiTransform& transform = element.transform;
    transform = {mix(element.WindowCenter(), transform.origin, kPressedScale),
                 transform.xAxis * kPressedScale, transform.yAxis * kPressedScale};
}

}  // namespace

void UiPainter::Gather() {
    DropStalePictures();
    batch_.Clear(paintedSize_);
    WalkUi([this](UiElement& element) { return PaintElement(element); });
}

void UiPainter::Paint(bool upsideDown) {
    batch_.Draw(paintedSize_, upsideDown);
}

void UiPainter::DropStalePictures() {
    const Vec2 size = Device::Get().screenSize;
    if (std::exchange(paintedSize_, size) == size && atlas_.PageCount() <= kMostPages) return;
    pictures_.Forget();
    glyphs_.Forget();
    atlas_.Clear();
}

bool UiPainter::PaintElement(UiElement& element) {
    if (element.alpha < kFaintestAlpha) return element.HasIndependentGroupBelow();
    if (element.transform.Determinant() == 0) return false;

    paint::Ink ink{.tint = {1, 1, 1, element.alpha}};
    if (const Button* button = AlteredButtonOf(element)) {
        if (!button->interactable && button->greysOut) ink.greyness = kDisabledGreyness;
        if (button->IsPressed()) ink.tint = {Vec3{kPressedShade}, element.alpha};
        if (button->IsPressed() && element.IsControl()) Sink(element);
    }
    const SceneObject& object = *element.object;
    if (const auto* image = LiveComponent<Image>(object)) images_.Paint(*image, element, ink);
    if (const auto* label = LiveComponent<Label>(object)) labels_.Paint(*label, element, ink);
    if (const auto* emitter = LiveComponent<ParticleImage>(object)) images_.Paint(*emitter, element, ink);
    return true;
}

}  // namespace engine
