/*
 * Builds the pieces that several skin screens share, by nesting theme elements and wiring them
 * into game components. The free item is the largest: a claim button, a pulsing tag, a cooldown
 * cover and an owned cover are stacked in one object, and `UIFreeItem` gets hold of them. Later
 * siblings lie over earlier ones, so the order of the calls decides what covers what. Covers,
 * badge and confetti are built switched off.
 */
#include "content/skins/widgets.h"

#include "content/catalogue/reward_table.h"
#include "content/sound.h"
#include "content/theme/theme.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "kit/ad_not_available_panel.h"
#include "kit/ui_animations.h"
#include "skins/panel/badged_button.h"
#include "skins/shop/ui_free_item.h"
#include "skins/timers/ui_time_display.h"

namespace content {
namespace {

using engine::SceneObject;

/// The frame's width, as a share of the picture's height.
constexpr float kFrameShare = 0.075f;
constexpr int kHour = 3600;

UIAnimationsHandler& AddFreeTag(SceneObject& item) {
    // The middle lies 52 in from the right edge and 2 above the top, so the 116 by 48 tag juts out
    // 6 to the right and 26 upward.
    SceneObject& tag = AddSticker(item, TopRight(52, -2, 116, 48), "FREE");
    auto& beat = tag.Add<UIHeartBeatSizeAnimation>();
    beat._endPosition = engine::Vec3{1.12f};
    beat._easeType = engine::Ease::InOutSine;
    beat._time = 0.5f;
    return tag.Add<UIAnimationsHandler>();
}

/// A slab over the whole item, with an icon at its left and room for a heading beside it.
engine::Image& AddCover(SceneObject& item, float height, Paint paint, const char* icon) {
    engine::Image& cover = AddImage(item, Stretch(), Slab(paint));
    // Once shown, the cover takes the presses that would otherwise reach the claim button beneath
    // it.
    cover.blocksPointer = true;
    cover.Object().SetActive(false);
    const float side = height * 0.55f;
    AddIcon(cover.Object(), Left(24 + side / 2, 7, side, side), icon);
    return cover;
}

engine::Label& AddCoverHeading(engine::Image& cover, float height, std::string text, Paint paint) {
    // Starts 4 past the icon: at a height of 160 the icon spans 24 to 112 and the text begins at
    // 116.
    return AddHeading(cover.Object(), Stretch(28 + height * 0.55f, 8, 22, 22), std::move(text),
                      height * 0.38f, engine::kWhite, OutlineOf(paint));
}

engine::Image& AddCooldown(SceneObject& item, float height, int seconds) {
    engine::Image& cover = AddCover(item, height, Paint::Grey, "clock");
    // Timer and display go on the item rather than on the cover, which starts inactive.
    item.Add<UITimerPanelNew>()._timeDuration = seconds;
    auto& display = item.Add<UITimeDisplay>();
    display._timeText = AddCoverHeading(cover, height, "", Paint::Grey);
    // From 3600 seconds up the text includes hours; 3599 keeps the display's default format.
    if (seconds >= kHour) display._timeDisplayFormat = TimeDisplayFormatNew::HoursMinutesSeconds;
    return cover;
}

// In the cooldown's place, once the reward is a skin the player owns.
SceneObject& AddOwnedCover(SceneObject& item, float height) {
    engine::Image& cover = AddCover(item, height, Paint::Green, "check");
    AddCoverHeading(cover, height, "OWNED", Paint::Green);
    return cover.Object();
}

}  // namespace

engine::Image& AddFlag(SceneObject& parent, const Place& place, engine::Sprite picture) {
    SceneObject& flag = AddRect(parent, "Flag", place);
    engine::Image& image = AddImage(flag, Stretch(), std::move(picture));
    // The negative margin pushes the frame outward, by 15 on each side at a height of 200. The
    // place therefore needs a height of its own, which a stretched one lacks.
    AddImage(flag, Stretch(-place.size.y * kFrameShare), engine::Sprite("ui/flag_frame"));
    return image;
}

SceneObject& AddSticker(SceneObject& parent, const Place& place, std::string word) {
    SceneObject& sticker = AddPill(parent, place, colors::kRed).Object();
    sticker.SetLocalRotation(engine::FromEuler({0, 0, -8}));
    AddHeading(sticker, Stretch(10, 0, 10, 0), std::move(word), 32, engine::kWhite, OutlineOf(Paint::Red));
    return sticker;
}

void AddBadgeTo(BadgedButton& button, SceneObject& face) {
    const Readout badge = AddBadge(face, "0");
    badge.object.SetActive(false);
    button._labelGO = badge.object;
    button._labelText = badge.label;
}

UIFreeItem& AddFreeItem(SceneObject& parent, std::string name, const Place& place, std::string caption,
                        const FreeOffer& offer, AdNotAvailablePanel& notice) {
    SceneObject& object = AddRect(parent, offer.item.Id, place);
    auto& item = object.Add<UIFreeItem>();
    // The address is kept, so `offer.item` has to outlive the element.
    item._freeItemSO = &offer.item;
    item._adNotAvailablePanel = notice;
    // Takes its size from `place`, which must hold a real size and not stretch margins. It is
    // added before both covers so that they lie over it.
    item._claimButton = AddButton(object, std::move(name), Center(0, 0, place.size.x, place.size.y),
                                  {.paint = Paint::Orange, .icon = "video", .caption = std::move(caption)})
                            .button;
    item._labelUIAnimationsHandler = AddFreeTag(object);
    item._packNotAvailablePanel = AddCooldown(object, place.size.y, offer.cooldownSeconds);
    item._nothingToGrantPanel = AddOwnedCover(object, place.size.y);

    engine::ParticleImage& burst = AddConfettiBurst(object, Center(0, 0, 100, 20));
    // The source shares the burst's object, so the two live equally long and the connected pointer
    // stays valid.
    auto& sound = AddSound(burst.Object(), "power_up");
    burst.onPlay.Connect(&sound, &engine::AudioSource::Play);
    burst.Object().SetActive(false);
    item._cashCollectionParticle = burst;
    return item;
}

std::string AmountOf(const FreeOffer& offer) {
    return "+" + engine::WithThousands(offer.Reward().Amount);
}

}  // namespace content
