/*
 * Builds small readouts and bars whose parts are sized as shares of `place.size.y`, so they scale
 * together. That height has to be a real one, as pinned places have, and not a stretched place's
 * margins.
 */
#include "content/theme/meters.h"

#include "content/theme/panels.h"
#include "content/theme/text.h"

namespace content {

using engine::Image;
using engine::SceneObject;
using engine::Sprite;

Readout AddCounter(SceneObject& parent, std::string name, const Place& place, const std::string& icon,
                   std::string text) {
    const float height = place.size.y;
    SceneObject& object = AddRect(parent, std::move(name), place);
    AddPlate(object, Stretch(height * 0.2f, 0, 0, 0));
    // At a height of 90 the icon spans -9 to 99, over the plate that starts at 18, and the text
    // begins at 99, where the icon ends. It is added after the plate to lie on top.
    Image& image = AddIcon(object, Left(height * 0.5f, 0, height * 1.2f, height * 1.2f), icon);
    const Place beside = Stretch(height * 1.1f, 0, height * 0.3f, 0);
    return {object, AddHeading(object, beside, std::move(text), height * 0.58f), image};
}

Readout AddBadge(SceneObject& parent, std::string text, const Place& place) {
    SceneObject& object = AddRect(parent, "Badge", place);
    auto& disc = object.Add<Image>(Sprite("ui/badge"));
    const float height = place.size.y;
    return {object, AddBody(object, Stretch(height * 0.14f), std::move(text), height * 0.6f, engine::kWhite),
            disc};
}

engine::Label& AddTag(SceneObject& parent, const Place& place, std::string text) {
    const float height = place.size.y;
    return AddBody(AddPlate(parent, place).Object(), Stretch(height * 0.3f, 0, height * 0.3f, 0),
                   std::move(text), height * 0.6f, engine::kWhite);
}

Image& AddProgressBar(SceneObject& parent, const Place& place, engine::Color color) {
    SceneObject& groove = AddImage(parent, place, Sprite("ui/bar_groove", 39)).Object();
    // Inset by 7 in a groove 50 high, so that the groove shows all round.
    Image& bar = AddImage(groove, Stretch(place.size.y * 0.14f), Sprite("ui/bar_fill", 31), color);
    bar.fill = Image::Fill::LeftToRight;
    bar.fillAmount = 0;
    return bar;
}

}  // namespace content
