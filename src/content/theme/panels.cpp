/*
 * Wraps the theme's pictures into ready elements. The functions come down to a child object with
 * an image on it, and differ in sprite, tint and whether presses are stopped. A dialog is a panel
 * with a ribbon added to it, and a paint chooses both the ribbon's picture and the outline of its
 * title.
 */
#include "content/theme/panels.h"

#include "content/theme/text.h"

namespace content {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Sprite;

const Color kDimmer = engine::Rgb(0x151a5e, 0.85f);
constexpr float kRibbonHeight = 160;
constexpr float kRibbonShare = 0.82f;

}  // namespace

Sprite Icon(const std::string& name) {
    return Sprite("icons/" + name);
}

Image& AddImage(SceneObject& parent, const Place& place, Sprite sprite, Color tint) {
    return AddRect(parent, "Image", place).Add<Image>(std::move(sprite), tint);
}

Image& AddIcon(SceneObject& parent, const Place& place, const std::string& name) {
    Image& icon = AddImage(parent, place, Icon(name));
    icon.keepAspect = true;
    return icon;
}

SceneObject& AsCover(Image& image) {
    image.blocksPointer = true;
    return image.Object();
}

Image& AddDimmer(SceneObject& parent) {
    // No sprite is given, so the tint alone fills the area.
    Image& dimmer = AddImage(parent, Stretch(), {}, kDimmer);
    dimmer.blocksPointer = true;
    return dimmer;
}

Image& AddBackdrop(SceneObject& parent, Paint paint) {
    Image& sky = AddImage(parent, Stretch(), Sprite(std::string("ui/backdrop_") + NameOf(paint)));
    sky.blocksPointer = true;
    return sky;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& panel = AddRect(parent, std::move(name), place);
    panel.Add<Image>(Sprite("ui/panel", 88)).blocksPointer = true;
    return panel;
}

SceneObject& AddDialog(SceneObject& parent, std::string name, const Place& place, std::string title,
                       Paint paint) {
    SceneObject& panel = AddPanel(parent, std::move(name), place);
    // Anchored from 18% to 82% of the panel's width and 80 wider: a panel 900 wide gets a ribbon
    // of 576 + 80 = 656. Both vertical anchors are 1, so 160 is a true height, which `AddRibbon`
    // relies on.
    const Place across{{1 - kRibbonShare, 1}, {kRibbonShare, 1}, {0, -10}, {80, kRibbonHeight}};
    AddRibbon(panel, across, std::move(title), paint);
    return panel;
}

engine::Label& AddRibbon(SceneObject& parent, const Place& place, std::string title, Paint paint) {
    SceneObject& ribbon =
        AddImage(parent, place, Sprite(std::string("ui/ribbon_") + NameOf(paint), 79)).Object();
    const float height = place.size.y;
    // The bottom margin lifts the caption: at 160 high it is 32, which moves the text's middle up
    // by 16.
    return AddHeading(ribbon, Stretch(height * 0.5f, 0, height * 0.5f, height * 0.2f), std::move(title),
                      height * 0.46f, engine::kWhite, OutlineOf(paint));
}

Image& AddCard(SceneObject& parent, const Place& place, Color tint) {
    return AddImage(parent, place, Sprite("ui/card", 52), tint);
}

Image& AddWell(SceneObject& parent, const Place& place, Color color) {
    return AddImage(parent, place, Sprite("ui/well", 40), color);
}

Image& AddPlate(SceneObject& parent, const Place& place) {
    return AddImage(parent, place, Sprite("ui/plate", 59));
}

Image& AddPill(SceneObject& parent, const Place& place, Color color) {
    return AddImage(parent, place, Sprite("ui/pill", 79), color);
}

}  // namespace content
