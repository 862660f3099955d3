#pragma once

#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"

namespace engine {

class Control;

/// Routes the pointer through the canvases: the topmost blocking element takes a press.
class Ui : public Ambient<Ui> {
public:
    struct ReachableControl {
        std::string name;
        /// In window pixels from the top left.
        Vec2 center;
    };

    /// Answers, for a press, whether the UI took it.
    bool HandlePointer(const PointerEvent& event);

    /// Every visible, interactable control that a press at its centre would reach; none while minimised.
    std::vector<ReachableControl> ReachableControls() const;
    /// The text of every label that can be seen: not one whose middle is behind an opaque, blocking image.
    std::vector<std::string> VisibleTexts() const;

private:
    Ref<Control> pressed_;
};

}  // namespace engine
