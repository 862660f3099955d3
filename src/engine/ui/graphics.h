#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Fills its rectangle with a picture, or with its colour alone when it has none.
class Image : public Component {
public:
    enum class Fill { Whole, LeftToRight, BottomToTop, Clockwise };

    Sprite sprite;
    Color color{1};
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    bool keepAspect = false;
    /// Takes presses, however transparent. A button's own rectangle always does.
    bool blocksPointer = false;

    explicit Image(Sprite picture = {}, Color tint = Color{1}) : sprite(std::move(picture)), color(tint) {}
};

/// Text in its rectangle, centred vertically, and shrunk when it would not fit. "\n" breaks a line.
class Label : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    /// The height of the type, in canvas units.
    float size = 48;
    Align align = Align::Center;
    Color color{1};
    Color outlineColor{0};
    /// In canvas units.
    float outlineWidth = 0;
    /// The outline is drawn once more this far below, which makes the type stand out.
    float shadowDrop = 0;
};

}  // namespace engine
