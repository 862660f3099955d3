/*
 * Builds the things that mark places on the track from named child parts, leaving the object
 * itself without a renderer. Where something must move later, the function returns the scene
 * object of that part, and the caller animates it. Shapes that depend on the level take its
 * palette, and those that span the track take its width.
 */
#include "content/models/markers.h"

#include "content/models/parts/marker_shapes.h"

namespace content {
using namespace models;
namespace {

constexpr float kHintHeight = 0.34f;
// Comes to 1 from the podium's middle, so the plinth's foot, 0.36 in radius, tucks 0.06 under the
// stage's rim.
constexpr float kTrophyDistance = kPodiumRadius + 0.3f;

}  // namespace

void DressJumpPad(SceneObject& object) {
    AddPart(object, "Base", MeshOf<JumpPadBase>(), Glossy()).castsShadow = true;
    AddPart(object, "Board", MeshOf<JumpPadBoard>(), Glossy()).motion = {.bobHeight = 0.01f,
                                                                         .bobsPerSecond = 2};
}

DiscButtonParts DressDiscButton(SceneObject& object) {
    AddPart(object, "Socket", MeshOf<DiscSocket>(), Glossy()).castsShadow = true;
    MeshRenderer& disc = AddPart(object, "Disc", MeshOf<Disc>(), Glossy());
    MeshRenderer& hint = AddPart(object, "Hint", MeshOf<DownArrow>(), Glossy(), kUp * kHintHeight);
    hint.motion = {.bobHeight = 0.04f, .bobsPerSecond = 1.5f};
    // Both are references to children of `object`, so they last no longer than it does.
    return {disc.Object(), hint.Object()};
}

void DressBonusGate(SceneObject& object, float width) {
    // Static, so that all gates share one material.
    static const MaterialRef glow = MakeMaterial({.color = Rgb(0xffd84a, 0.7f), .lit = false});
    AddPart(object, "Gate", MeshOf<GoldenGate>(width), Glossy()).castsShadow = true;
    AddPart(object, "Veil", MeshOf<GateVeil>(width), glow);
}

void DressFinishLine(SceneObject& object, const Palette& palette, float width) {
    AddPart(object, "Arch", MeshOf<FinishArch>(palette, width), Matte());
}

SceneObject& DressPodium(SceneObject& object, const Palette& palette) {
    AddPart(object, "Stage", MeshOf<Stage>(palette), Matte());
    SceneObject& plinth =
        AddPart(object, "Plinth", MeshOf<Plinth>(palette), Glossy(), kForward * kTrophyDistance).Object();
    // The trophy's mesh already includes the plinth's height, so the part can rest at its local
    // origin.
    return AddPart(plinth, "Trophy", MeshOf<Trophy>(), Glossy()).Object();
}

void DressRevivePoint(SceneObject& object, const Palette& palette, float width) {
    AddPart(object, "Line", MeshOf<ReviveLine>(palette, width), Matte());
}

}  // namespace content
