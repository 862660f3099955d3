#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace content {

/// Where an element lies in its parent, in canvas units. Its pivot is its middle, so it scales about that.
struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 position{0};
    engine::Vec2 size{0};
};

// Each of these places the element's middle. `x` and `y` run right and up from the parent's middle; `in`,
// `down` and `up` run inward from the edge that is named.
Place Center(float x, float y, float width, float height);
Place Top(float x, float down, float width, float height);
Place Bottom(float x, float up, float width, float height);
Place Left(float in, float y, float width, float height);
Place Right(float in, float y, float width, float height);
Place TopLeft(float in, float down, float width, float height);
Place TopRight(float in, float down, float width, float height);
Place BottomLeft(float in, float up, float width, float height);
Place BottomRight(float in, float up, float width, float height);

/// Fills the parent but for these margins.
Place Stretch(float margin = 0);
Place Stretch(float left, float top, float right, float bottom);

engine::SceneObject& AddCanvas(engine::SceneObject& parent, std::string name, int order = 0);
/// An empty element.
engine::SceneObject& AddRect(engine::SceneObject& parent, std::string name, const Place& place = Stretch());
/// In a parent that fills the window: the part that every window shows and no banner covers. It is 1080 wide,
/// and from 1660 high (9:16 and wider) to 2260 (9:21).
engine::SceneObject& AddColumn(engine::SceneObject& parent);

/// An element that fades as one. It starts transparent, and lets presses through.
engine::CanvasGroup& AddHiddenGroup(engine::SceneObject& parent, std::string name,
                                    const Place& place = Stretch());

}  // namespace content
