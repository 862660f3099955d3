/*
 * Gives digits and the video badge their meshes and materials. Track and runner digits both go
 * through `AddDigit`, which makes them cast a shadow, and differ in mesh, skin and drawing order.
 * The badge has its own path and casts none by request here.
 */
#include "content/models/digits.h"

#include "content/models/parts/numerals.h"
#include "content/models/parts/signs.h"

namespace content {
using namespace models;
namespace {

constexpr float kDigitGloss = 0.22f;
constexpr float kBadgeHeight = 0.38f;
constexpr float kBadgeBob = 0.015f;

MaterialRef Enamel(DigitLook look) {
    // Indexed by the look's value, so the order must be that of `DigitLook`: Gold is 3 and takes
    // the last colour. A new look needs a colour at its own place, or the index runs past the end.
    const Color colors[] = {Rgb(0x12a4ff), Rgb(0xff3040), Rgb(0x35d93f), Rgb(0xf79a00)};
    return MakeMaterial({.color = colors[static_cast<int>(look)], .gloss = kDigitGloss});
}

MaterialRef Wrapping(const std::string& picture) {
    return MakeMaterial({.texture = Sprite(picture), .gloss = kDigitGloss / 2});
}

Shape NumberBadge() {
    // Digits are 0.25 high, so the badge's origin floats 0.13 above their tops.
    return VideoBadge().Move(kUp * kBadgeHeight);
}

MeshRenderer& AddDigit(SceneObject& object, MeshRef mesh, MaterialRef material) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castsShadow = true;
    return renderer;
}

}  // namespace

MaterialRef DigitMaterial(DigitLook look) {
    return Once<Enamel>(look);
}

MaterialRef PlainSkinMaterial() {
    return Once<Wrapping>(std::string("plain_skin"));
}

MaterialRef FlagSkinMaterial(const std::string& flag) {
    return Once<Wrapping>("flags/" + flag);
}

MeshRenderer& DressTrackDigit(SceneObject& object, int digit) {
    return AddDigit(object, MeshOf<TrackDigit>(digit), DigitMaterial(DigitLook::Blue));
}

MeshRenderer& DressRunnerDigit(SceneObject& object, int digit) {
    // The player's own number is read at every moment, whatever it runs past or into.
    MeshRenderer& renderer = AddDigit(object, MeshOf<RunnerDigit>(digit), PlainSkinMaterial());
    renderer.drawnOver = true;
    return renderer;
}

MeshRenderer& DressNumberBadge(SceneObject& object) {
    MeshRenderer& badge = object.Add<MeshRenderer>(MeshOf<NumberBadge>(), Matte());
    badge.motion.bobHeight = kBadgeBob;
    return badge;
}

}  // namespace content
