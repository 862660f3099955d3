#pragma once

#include <string>

#include "content/theme/colors.h"
#include "content/theme/layout.h"
#include "engine/ui/graphics.h"

namespace content {

/// `assets/art/icons/<name>.svg`.
engine::Sprite Icon(const std::string& name);

engine::Image& AddImage(engine::SceneObject& parent, const Place& place, engine::Sprite sprite,
                        engine::Color tint = engine::kWhite);
engine::Image& AddIcon(engine::SceneObject& parent, const Place& place, const std::string& name);
/// Marks an image on a button as hiding the labels behind it, so that they do not count as visible.
engine::SceneObject& AsCover(engine::Image& image);

/// Darkens all of its parent, and keeps presses from whatever is behind.
engine::Image& AddDimmer(engine::SceneObject& parent);
/// An opaque sky over all of its parent, for a page of its own. It blocks presses too.
engine::Image& AddBackdrop(engine::SceneObject& parent, Paint paint = Paint::Blue);

/// A large white rounded sheet that blocks presses.
engine::SceneObject& AddPanel(engine::SceneObject& parent, std::string name, const Place& place);
/// A panel with a title ribbon across its top edge. The ribbon stands 70 above the panel and covers its
/// top 90.
engine::SceneObject& AddDialog(engine::SceneObject& parent, std::string name, const Place& place,
                               std::string title, Paint paint = Paint::Blue);
/// A ribbon, best about 160 high. Answers its caption, whose parent is the ribbon.
engine::Label& AddRibbon(engine::SceneObject& parent, const Place& place, std::string title,
                         Paint paint = Paint::Blue);

/// A small raised tile.
engine::Image& AddCard(engine::SceneObject& parent, const Place& place, engine::Color tint = engine::kWhite);
/// A flat rounded area: a hollow in a panel, or with `colors::kShade` a plate over the game.
engine::Image& AddWell(engine::SceneObject& parent, const Place& place, engine::Color color = colors::kMist);
/// A dark pill with a bright rim, up to 120 high, on which white type reads over anything.
engine::Image& AddPlate(engine::SceneObject& parent, const Place& place);
/// A flat shape with round ends up to 160 high, and a rounded square beyond that.
engine::Image& AddPill(engine::SceneObject& parent, const Place& place, engine::Color color = colors::kShade);

}  // namespace content
