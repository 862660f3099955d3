#pragma once

#include <string>

#include "content/theme/colors.h"
#include "content/theme/layout.h"
#include "engine/ui/graphics.h"

namespace content {

/// A figure or a word on a plate.
struct Readout {
    engine::SceneObject& object;
    engine::Label& label;
    /// A counter's icon, or a badge's disc.
    engine::Image& image;
};

/// A dark pill with an icon over its left end, best about 90 high.
Readout AddCounter(engine::SceneObject& parent, std::string name, const Place& place, const std::string& icon,
                   std::string text = "0");
/// A few words on a dark pill. Answers the label, whose parent is the pill.
engine::Label& AddTag(engine::SceneObject& parent, const Place& place, std::string text);
/// A red disc with a count or a mark. By default it sits on the top right corner of a button.
Readout AddBadge(engine::SceneObject& parent, std::string text,
                 const Place& place = TopRight(16, 14, 64, 64));

/// An empty bar in its groove, best 40 to 70 high. Answers the image whose `fillAmount` fills it; that
/// image's parent is the groove.
engine::Image& AddProgressBar(engine::SceneObject& parent, const Place& place,
                              engine::Color color = colors::kGreen);

}  // namespace content
