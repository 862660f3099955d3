#include "content/models/pickups.h"

#include "content/models/parts/signs.h"

namespace content {
using namespace models;
namespace {

constexpr float kTokenHeight = 0.26f;
constexpr float kBadgeHeight = 0.53f;
constexpr float kBob = 0.025f;
constexpr float kRingRadius = 0.21f;

constexpr float kIconScale = 0.45f;
constexpr float kIconHeight = 0.42f;
constexpr float kBubbleRadius = 0.27f;

Shape BadgedToken(PowerUp kind) {
    return Token(kind).Move(kUp * kTokenHeight).Add(VideoBadge().Scale(0.85f).Move(kUp * kBadgeHeight));
}

Shape Base(PowerUp kind) {
    const Color color = ColorOf(kind);
    return Puck(kRingRadius, 0.022f, 0.01f, 20)
        .Paint(color)
        .Add(Ring(0, kRingRadius * 0.78f, 20).Paint(Lighter(color, 0.7f)).Move(kUp * (0.022f + kPaintLift)));
}

Shape Icon(PowerUp kind) {
    return Token(kind).Scale(kIconScale);
}

/// Clear toward the camera, and bright round its edge.
Shape Bubble() {
    return Sphere(kBubbleRadius, 20).Turn({-60, 0, 0}).Each([](Vertex& vertex) {
        const float facing = dot(vertex.normal, FromEuler({-60, 0, 0}) * kUp);
        vertex.color.a = 1 - 0.88f * facing * facing;
    });
}

}  // namespace

void DressPickup(SceneObject& object, PowerUp kind) {
    AddPart(object, "Base", MeshOf<Base>(kind), Glossy());
    AddPart(object, "Token", MeshOf<BadgedToken>(kind), Glossy()).motion.bobHeight = kBob;
}

void DressPowerUpIcon(SceneObject& object, PowerUp kind) {
    constexpr float kPlaces[] = {-0.08f, 0.08f, 0, -0.24f, 0.24f};
    AddPart(object, "Icon", MeshOf<Icon>(kind), Glossy(), {kPlaces[static_cast<int>(kind)], kIconHeight, 0});
    if (kind != PowerUp::Shield) return;
    static const MaterialRef film = MakeMaterial({.color = Rgb(0x3cc4ff, 0.75f), .gloss = 1});
    AddPart(object, "Bubble", MeshOf<Bubble>(), film, kUp * 0.11f);
}

}  // namespace content
