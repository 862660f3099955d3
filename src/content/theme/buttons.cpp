/*
 * Assembles buttons and switches from scene objects. A button has two layers: the outer object
 * takes the press, and a `Face` child that fills it carries picture, icon, caption and click
 * sound. Both the slab and the round kind start from `AddBareButton`, put an image on the face and
 * then add children over it; the close button is a round one with a fixed look.
 */
#include "content/theme/buttons.h"

#include <algorithm>

#include "content/sound.h"
#include "content/theme/meters.h"
#include "content/theme/panels.h"
#include "content/theme/text.h"
#include "engine/audio/audio.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Sprite;

/// The slab's front edge, which what is on its top keeps clear of.
constexpr float kLip = 14;
constexpr float kSideMargin = 26;
constexpr float kLargestCaption = 68;
constexpr float kVideoSize = 76;

/// The height that a button's content is sized by; a stretched button has none of its own.
float HeightOf(const Place& place) {
    // With equal anchors `size.y` is the height itself, so 160 gives 160. Under `Stretch` it is
    // minus the sum of the margins, which is no height at all, hence the fixed 130.
    return place.anchorMin.y == place.anchorMax.y ? place.size.y : 130;
}

void AddSlabContent(ButtonParts& parts, float height, const ButtonStyle& style) {
    // At a height of 160 the icon is about 105 wide, and the caption starts at 26 + 105 + 6 = 137.
    const float iconSize = (height - kLip) * 0.72f;
    float captionLeft = kSideMargin;
    if (!style.icon.empty()) {
        // Raised by 7, half the lip, which centres the icon on the slab's top.
        const Place place = style.caption.empty()
                                ? Center(0, kLip / 2, iconSize, iconSize)
                                : Left(kSideMargin + iconSize / 2, kLip / 2, iconSize, iconSize);
        AddIcon(parts.face, place, style.icon);
        captionLeft += iconSize + 6;
    }
    if (style.caption.empty()) return;
    // The type grows with the height up to 68: 160 gives 67.2, while 180 would give 75.6 and is
    // capped.
    parts.caption =
        &AddHeading(parts.face, Stretch(captionLeft, 8, kSideMargin, kLip + 8), style.caption,
                    std::min(height * 0.42f, kLargestCaption), engine::kWhite, OutlineOf(style.paint));
}

SceneObject& AddSwitchLook(SceneObject& toggle, const char* picture) {
    engine::Image& look = AddImage(toggle, Stretch(), Sprite(picture));
    look.keepAspect = true;
    return look.Object();
}

}  // namespace

Sprite Slab(Paint paint) {
    return Sprite(std::string("ui/button_") + NameOf(paint), 54);
}

ButtonParts AddBareButton(SceneObject& parent, std::string name, const Place& place, bool sound) {
    SceneObject& object = AddRect(parent, std::move(name), place);
    auto& button = object.Add<engine::Button>();
    SceneObject& face = AddRect(object, "Face");
    if (sound) {
        auto& click = AddSound(face, "click");
        button.onPress.Connect(&click, &engine::AudioSource::Play);
    }
    return {object, button, face};
}

ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonStyle& style) {
    ButtonParts parts = AddBareButton(parent, std::move(name), place, style.sound);
    parts.face.Add<engine::Image>(Slab(style.paint));
    AddSlabContent(parts, HeightOf(place), style);
    return parts;
}

ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place,
                           const ButtonStyle& style) {
    ButtonParts parts = AddBareButton(parent, std::move(name), place, style.sound);
    parts.face.Add<engine::Image>(Sprite(std::string("ui/round_") + NameOf(style.paint)));
    const float size = HeightOf(place);
    if (!style.icon.empty())
        AddIcon(parts.face, Center(0, size * 0.04f, size * 0.64f, size * 0.64f), style.icon);
    if (!style.caption.empty()) parts.caption = &AddCaptionBelow(parts.face, size, style.caption);
    // Its middle is 28 in and 10 down, so the 76 wide icon juts out 10 to the right and 28 upward.
    if (style.video) AddIcon(parts.face, TopRight(28, 10, kVideoSize, kVideoSize), "video");
    return parts;
}

engine::Label& AddCaptionBelow(SceneObject& face, float buttonSize, std::string text) {
    // The middle is 4 below the face's bottom edge, so the 52 high tag covers 22 of the face and
    // hangs 30 below it.
    return AddTag(face, Bottom(0, -4, buttonSize * 1.08f, 52), std::move(text));
}

ButtonParts AddCloseButton(SceneObject& parent, std::string name, bool sound, const Place& place) {
    return AddRoundButton(parent, std::move(name), place,
                          {.paint = Paint::Red, .icon = "close", .sound = sound});
}

engine::Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = AddRect(parent, std::move(name), place);
    auto& toggle = object.Add<engine::Toggle>();
    toggle.offLook = &AddSwitchLook(object, "ui/switch_off");
    toggle.onLook = &AddSwitchLook(object, "ui/switch_on");
    // Both pictures fill the same place, so one of them has to start hidden.
    toggle.onLook->SetActive(false);
    return toggle;
}

}  // namespace content
