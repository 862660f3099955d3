#pragma once

#include <string>

#include "content/theme/colors.h"
#include "content/theme/layout.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace content {

struct ButtonStyle {
    Paint paint = Paint::Green;
    /// An icon's name. It stands left of the caption, or alone in the middle.
    std::string icon;
    std::string caption;
    /// Pins the video icon to a round button's top right corner. On a slab, make "video" the icon.
    bool video = false;
    /// Clicks when pressed. Turn it off where the button's handler plays a sound of its own.
    bool sound = true;
};

struct ButtonParts {
    engine::SceneObject& object;
    engine::Button& button;
    /// All that is seen of the button. Further decoration goes in here.
    engine::SceneObject& face;
    /// Null unless the style asked for one.
    engine::Label* caption = nullptr;
};

/// The raised slab that buttons are made of.
engine::Sprite Slab(Paint paint);

/// A raised button, best 110 to 180 high; with neither icon nor caption, a tile of any size to fill.
ButtonParts AddButton(engine::SceneObject& parent, std::string name, const Place& place,
                      const ButtonStyle& style);
/// A round button around its icon. A caption hangs below it.
ButtonParts AddRoundButton(engine::SceneObject& parent, std::string name, const Place& place,
                           const ButtonStyle& style);
/// The tag that hangs below a round or square button.
engine::Label& AddCaptionBelow(engine::SceneObject& face, float buttonSize, std::string text);
/// By default it sits on the top right corner of a panel.
ButtonParts AddCloseButton(engine::SceneObject& parent, std::string name, bool sound = true,
                           const Place& place = TopRight(30, 30, 116, 116));
/// A button with an empty face, for a card or a line of text that can be pressed.
ButtonParts AddBareButton(engine::SceneObject& parent, std::string name, const Place& place,
                          bool sound = true);

/// A sliding switch, best about 190 by 100. It makes no sound of its own.
engine::Toggle& AddSwitch(engine::SceneObject& parent, std::string name, const Place& place);

}  // namespace content
