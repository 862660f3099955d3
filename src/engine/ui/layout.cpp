/*
 * Finds where UI elements lie in the window and what they inherit. `OfCanvas` makes the root, and
 * `OfChild` derives each element from its parent's; `Of` climbs to the nearest canvas and comes
 * back down through `OfChild`. Presses take the opposite way, from window pixels into an element's
 * own space.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kFlat = 1e-9f;

/// Makes the element the object's, with the object's group and control.
void Adopt(UiElement& element, const SceneObject& object) {
    element.object = &object;
    if (auto* control = LiveComponent<Control>(object)) element.control = control;
    const auto* group = LiveComponent<CanvasGroup>(object);
    if (!group) return;
    // A group that ignores its parents starts from the defaults: with alpha 0.8 under a parent's
    // 0.5 it gets 0.8, not 0.4. The control is inherited all the same.
    const UiElement above = group->ignoreParentGroups ? UiElement{} : element;
    element.alpha = above.alpha * Clamp01(group->alpha);
    element.interactable = above.interactable && group->interactable;
    element.blocksRaycasts = above.blocksRaycasts && group->blocksRaycasts;
}

}  // namespace

std::optional<Vec2> UiTransform::FromWindow(Vec2 position) const {
    const float determinant = Determinant();
    if (std::abs(determinant) < kFlat) return std::nullopt;
    const Vec2 offset = position - origin;
    // The inverse of the two axes. With axes {2, 0} and {0, -2}, an offset of 10 pixels right and
    // 10 down gives {5, -5}.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

UiElement UiElement::OfCanvas(const Canvas& canvas) {
    const Vec2 middle = Device::Get().screenSize * 0.5f;
    const float scale = Canvas::PixelsPerUnit();
    // The y axis is negative because window rows count downwards while units count up.
    UiElement element{
        .transform = {middle, {scale, 0}, {0, -scale}}, .min = -middle / scale, .max = middle / scale};
    Adopt(element, canvas.Object());
    return element;
}

std::optional<UiElement> UiElement::Of(const SceneObject& object) {
    if (const auto* canvas = object.Get<Canvas>()) return OfCanvas(*canvas);
    const auto parent = object.Parent() ? Of(*object.Parent()) : std::nullopt;
    return parent ? std::optional{parent->OfChild(object)} : std::nullopt;
}

UiElement UiElement::OfChild(const SceneObject& child) const {
    UiElement element = *this;
    Vec2 pivot{child.LocalPosition()};
    if (const auto* rect = child.Get<UiRect>()) {
        // Anchors are shares of the parent and `size` is added to their span: in a parent 1000
        // wide, anchors 0.1 and 0.9 with size -20 give 780.
        const Vec2 size = Size() * (rect->anchorMax - rect->anchorMin) + rect->size;
        pivot += min + Size() * mix(rect->anchorMin, rect->anchorMax, rect->pivot);
        element.min = -size * rect->pivot;
        element.max = element.min + size;
    }
    const Quat rotation = child.LocalRotation();
    const Vec3 scale = child.LocalScale();
    // `transform` is still the parent's here, since the child's position, rotation and scale are
    // given in that space.
    element.transform = {transform.ToWindow(pivot), transform.Direction(Vec2{rotation * kRight} * scale.x),
                         transform.Direction(Vec2{rotation * kUp} * scale.y)};
    Adopt(element, child);
    return element;
}

bool UiElement::Contains(Vec2 windowPosition) const {
    const auto point = transform.FromWindow(windowPosition);
    return point && point->x >= min.x && point->x <= max.x && point->y >= min.y && point->y <= max.y;
}

bool UiElement::IsControl() const {
    // Children inherit `control`, so having one is not enough: it must sit on this very object.
    return control && &control->Object() == object;
}

bool UiElement::HasIndependentGroupBelow() const {
    for (const CanvasGroup* group : CanvasGroup::AllLive()) {
        if (!group->ignoreParentGroups) continue;
        for (const SceneObject* above = group->Object().Parent(); above; above = above->Parent()) {
            if (above == object) return true;
        }
    }
    return false;
}

}  // namespace engine
