#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its object an element of the UI: a rectangle anchored in its parent's, in canvas units with y up.
/// The object's local position is the anchored position, and its local scale and z angle act about the pivot.
/// Children draw over their parent, and later siblings over earlier ones.
class UiRect : public Component {
public:
    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Added to the distance between the anchors.
    Vec2 size{0};
};

}  // namespace engine
