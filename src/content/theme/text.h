#pragma once

#include <string>

#include "content/theme/colors.h"
#include "content/theme/layout.h"
#include "engine/ui/graphics.h"

namespace content {

/// Bold outlined type that reads over anything.
engine::Label& AddHeading(engine::SceneObject& parent, const Place& place, std::string text, float size,
                          engine::Color color = engine::kWhite, engine::Color outline = colors::kInk);
/// Plain type for a panel or a card.
engine::Label& AddBody(engine::SceneObject& parent, const Place& place, std::string text, float size = 46,
                       engine::Color color = colors::kSlate);

}  // namespace content
