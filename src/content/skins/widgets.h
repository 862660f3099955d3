#pragma once

#include <string>

#include "content/theme/layout.h"
#include "engine/ui/graphics.h"

class AdNotAvailablePanel;
class BadgedButton;
class UIFreeItem;

/// What several of the skins' screens show.
namespace content {

struct FreeOffer;

/// The close button of a whole page, level with the cash display.
inline const Place kPageClosePlace = TopRight(90, 78, 116, 116);

/// A skin's picture in a glossy frame; the place is half as wide again as it is high. Whatever is added below
/// the picture's object lies under the frame.
engine::Image& AddFlag(engine::SceneObject& parent, const Place& place, engine::Sprite picture = {});

/// A word on a slanted red pill, best about 48 high.
engine::SceneObject& AddSticker(engine::SceneObject& parent, const Place& place, std::string word);

/// Pins the button's badge, hidden, to the corner of its face.
void AddBadgeTo(BadgedButton& button, engine::SceneObject& face);

/// The button that claims a free item, under a countdown while it cools down.
UIFreeItem& AddFreeItem(engine::SceneObject& parent, std::string name, const Place& place,
                        std::string caption, const FreeOffer& offer, AdNotAvailablePanel& notice);

/// A reward's amount as the screens write it: "+1,500".
std::string AmountOf(const FreeOffer& offer);

}  // namespace content
