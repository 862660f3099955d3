#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

class Control;

/// The object's `T`, unless that is switched off.
template <class T>
T* LiveComponent(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// Maps an element's own space (canvas units from its pivot, y up) to window pixels from the top left.
struct UiTransform {
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 ToWindow(Vec2 local) const { return origin + Direction(local); }
    /// Nothing when the element is scaled flat.
    std::optional<Vec2> FromWindow(Vec2 position) const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// Where an object of a canvas is, and what it inherits from those above it. An object without a `UiRect`
/// has its parent's rectangle.
struct UiElement {
    const SceneObject* object = nullptr;
    UiTransform transform;
    /// The rectangle's corners, in the element's own space.
    Vec2 min{0};
    Vec2 max{0};

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// The nearest control at or above the object.
    Control* control = nullptr;

    static UiElement OfCanvas(const Canvas& canvas);
    /// Nothing when the object is in no canvas.
    static std::optional<UiElement> Of(const SceneObject& object);
    UiElement OfChild(const SceneObject& child) const;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 WindowCenter() const { return transform.ToWindow(Center()); }
    bool Contains(Vec2 windowPosition) const;
    bool IsControl() const;
    /// Whether a group further down ignores its parents, and so may show or block when this element does not.
    bool HasIndependentGroupBelow() const;
};

/// Visits an element and the active ones below it in drawing order. `visit` answers whether to go below the
/// element, and may alter what its children inherit.
template <class Visit>
void WalkUi(UiElement element, Visit& visit) {
    if (!visit(element)) return;
    for (const auto& child : element.object->Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) WalkUi(element.OfChild(*child), visit);
    }
}

/// The same for every canvas, from the bottom up.
template <class Visit>
void WalkUi(Visit visit) {
    for (const Canvas* canvas : Canvas::InDrawingOrder()) WalkUi(UiElement::OfCanvas(*canvas), visit);
}

}  // namespace engine
