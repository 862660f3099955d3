/*
 * Puts a power-up together as parts of a scene object, with meshes from the builders here. A
 * pickup is a still base and a token that bobs over it; an icon is the same token made smaller.
 * The shield's icon also has a bubble, which a component refits to the runner's number each late
 * update.
 */
#include "content/models/pickups.h"

#include "content/models/parts/signs.h"
#include "gameplay/player/number_behaviour.h"

namespace content {
using namespace models;
namespace {

constexpr float kTokenHeight = 0.26f;
constexpr float kBadgeHeight = 0.53f;
constexpr float kBob = 0.025f;
constexpr float kRingRadius = 0.21f;

constexpr float kIconScale = 0.45f;
constexpr float kIconHeight = 0.42f;
constexpr float kBubbleRadius = 0.25f;
constexpr float kBubbleMargin = 0.09f;
/// Turns the top of a thing to the camera.
const Vec3 kTowardCamera{-53, 0, 0};

Shape BadgedToken(PowerUp kind) {
    // Token and badge share one mesh, so they bob as one.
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
    return Sphere(kBubbleRadius, 28).Turn(kTowardCamera).Each([](Vertex& vertex) {
        // Alpha falls as the surface turns to the camera: 1 at the rim, 0.55 where `facing` is
        // 0.25, and 0.1 at the centre. `abs` gives the far half the same fade.
        const float facing = dot(vertex.normal, FromEuler(kTowardCamera) * kUp);
        vertex.color.a = 1 - 0.9f * std::sqrt(std::abs(facing));
    });
}

/// Stretches the bubble round however many digits the runner has.
class BubbleFit : public Component {
protected:
    void OnLateUpdate() override {
        const auto* number = Object().GetInParents<NumberBehaviour>();
        if (!number) return;
        // Dividing by the resting scale gives the reach in the number's own units. A reach of 0.39
        // stretches the bubble to 1.56; one under the radius leaves it round.
        const float reach = number->HalfWidth() / number->RestingScale() + kBubbleMargin;
        Object().SetLocalScale({std::max(1.0f, reach / kBubbleRadius), 1, 1});
    }
};

}  // namespace

void DressPickup(SceneObject& object, PowerUp kind) {
    AddPart(object, "Base", MeshOf<Base>(kind), Glossy());
    AddPart(object, "Token", MeshOf<BadgedToken>(kind), Glossy()).motion.bobHeight = kBob;
}

void DressPowerUpIcon(SceneObject& object, PowerUp kind) {
    // In the order of `PowerUp`.
    constexpr float kPlaces[] = {-0.08f, 0.08f, 0, -0.24f, 0.24f};
    AddPart(object, "Icon", MeshOf<Icon>(kind), Glossy(), {kPlaces[static_cast<int>(kind)], kIconHeight, 0});
    if (kind != PowerUp::Shield) return;
    static const MaterialRef film = MakeMaterial({.color = Rgb(0x1fb6ff, 0.9f), .lit = false});
    AddPart(object, "Bubble", MeshOf<Bubble>(), film, kUp * 0.12f).Object().Add<BubbleFit>();
}

}  // namespace content
