/*
 * Turns distances from edges into `Place` values and creates scene objects from them. Pinned
 * places set both anchors to one point, so their size is absolute; stretched ones anchor to
 * opposite corners, so their size is the negative of the margins. `AddRect` copies a place into an
 * object's position and its `UiRect`, and the column and the hidden group build on it.
 */
#include "content/theme/layout.h"

#include "engine/ui/ui_rect.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kBannerHeight = 130;

// `position` runs right and up from the anchor, so the callers negate distances that are measured
// down from the top or in from the right.
Place Pinned(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
}

}  // namespace

Place Center(float x, float y, float width, float height) {
    return Pinned({0.5f, 0.5f}, {x, y}, {width, height});
}

Place Top(float x, float down, float width, float height) {
    return Pinned({0.5f, 1}, {x, -down}, {width, height});
}

Place Bottom(float x, float up, float width, float height) {
    return Pinned({0.5f, 0}, {x, up}, {width, height});
}

Place Left(float in, float y, float width, float height) {
    return Pinned({0, 0.5f}, {in, y}, {width, height});
}

Place Right(float in, float y, float width, float height) {
    return Pinned({1, 0.5f}, {-in, y}, {width, height});
}

Place TopLeft(float in, float down, float width, float height) {
    return Pinned({0, 1}, {in, -down}, {width, height});
}

Place TopRight(float in, float down, float width, float height) {
    return Pinned({1, 1}, {-in, -down}, {width, height});
}

Place BottomLeft(float in, float up, float width, float height) {
    return Pinned({0, 0}, {in, up}, {width, height});
}

Place BottomRight(float in, float up, float width, float height) {
    return Pinned({1, 0}, {-in, up}, {width, height});
}

Place Stretch(float margin) {
    return Stretch(margin, margin, margin, margin);
}

Place Stretch(float left, float top, float right, float bottom) {
    // Margins of 10 left and 30 right give x -10 and width -40: in a parent 200 wide that is 160
    // wide with its middle at 90, from 10 to 170.
    return {Vec2{0}, Vec2{1}, Vec2{left - right, bottom - top} / 2.0f, -Vec2{left + right, top + bottom}};
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<engine::Canvas>().order = order;
    return object;
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), {place.position, 0});
    auto& rect = object.Add<engine::UiRect>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.size = place.size;
    return object;
}

SceneObject& AddColumn(SceneObject& parent) {
    // The height is the parent's less 130 at either end: a window 1920 high leaves 1660.
    const Vec2 size{engine::Canvas::kReferenceSize.x, -2 * kBannerHeight};
    return AddRect(parent, "Column", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .size = size});
}

engine::CanvasGroup& AddHiddenGroup(SceneObject& parent, std::string name, const Place& place) {
    auto& group = AddRect(parent, std::move(name), place).Add<engine::CanvasGroup>();
    group.SetShown(false);
    return group;
}

}  // namespace content
