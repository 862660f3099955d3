/*
 * Builds the shapes of the markers along the track, from start pad and jump pad to bonus gate and
 * revive line. Paired parts are made on the right and doubled by AddMirrorImage, and centred parts
 * are added after that call so that they are not doubled. Painting follows the same rule: what is
 * added after Paint keeps its own colour.
 */
#include "content/models/parts/marker_shapes.h"

#include <array>

#include "content/models/parts/signs.h"

namespace content::models {
namespace {

const Color kSpringGreen = Rgb(0x19d9a0);
constexpr float kSocketHeight = 0.025f;
constexpr float kGatePost = 0.04f;

}  // namespace

Shape StartPad(const Palette& palette) {
    Shape pad = Ring(0.37f, 0.42f, 40)
                    .Paint(Lighter(palette.edge, 0.15f))
                    .Add(Ring(0, 0.37f, 40).Paint(Lighter(palette.edge, 0.82f)))
                    .Move(kUp * kPaintLift);
    for (int i = 0; i < 3; ++i) {
        // The chevrons lie at 0.66, 0.88 and 1.1 ahead and grow paler with distance, with shares
        // of 0.35, 0.55 and 0.75.
        pad.Add(GroundPaint({Chevron(0.36f, 0.13f, 0.1f)}, Lighter(palette.edge, 0.35f + 0.2f * i))
                    .Move(kForward * (0.66f + 0.22f * i)));
    }
    return pad;
}

Shape JumpPadBase() {
    const Shape coil =
        Lathe({{0.03f, 0}, {0.045f, 0.012f}, {0.03f, 0.024f}, {0.045f, 0.036f}, {0.03f, 0.048f}}, 6);
    return Shape(coil)
        .Paint(kSteel)
        .Move({0.18f, 0.02f, -0.2f})
        .AddMirrorImage()
        .Add(RoundedBox({kJumpPadSize.x, 0.03f, kJumpPadSize.z}, 0.012f).Stand().Paint(kIron));
}

Shape JumpPadBoard() {
    const Contour board = RoundedRectangle(Vec2{kJumpPadSize.x, kJumpPadSize.z} - 0.07f, 0.07f);
    Shape top = Plate({board}, 0.03f, 0.012f, kSpringGreen);
    for (const float y : {-0.13f, 0.0f, 0.13f})
        top.Add(Decal({Chevron(0.32f, 0.09f, 0.07f)}, kWhite, {0, y, -0.017f}));
    // At 86 degrees instead of 90 the board lies almost flat, with its far edge slightly raised.
    return top.Turn({86, 0, 0}).Move(kUp * kJumpPadSize.y);
}

Shape DiscSocket() {
    return Puck(kDiscRadius + 0.05f, kSocketHeight, 0.012f, 22).Paint(kIron);
}

Shape Disc() {
    // Even when lowered by the full kDiscTravel, the top stands 0.006 above the socket.
    const float height = kSocketHeight + kDiscTravel + 0.006f;
    return Puck(kDiscRadius, height, 0.022f, 22)
        .Paint(Darker(kOrange, 0.15f), kGold)
        .Add(Ring(kDiscRadius * 0.5f, kDiscRadius * 0.66f, 22).Move(kUp * (height + kPaintLift)));
}

Shape DownArrow() {
    const Contour arrow = Symmetric({{0, -0.11f}, {0.11f, 0.01f}, {0.045f, 0.01f}, {0.045f, 0.11f}});
    return Plate({arrow}, 0.05f, 0.012f, kOrange).Turn(kLeanBack);
}

Shape GoldenGate(float width) {
    // The post's centre is set in by its radius, so its outer side ends at width / 2.
    const float reach = width / 2 - kGatePost;
    const float shoulder = kBonusGateHeight - 0.22f;
    const Shape star = Plate({Star(0.07f, 0.034f, 5)}, 0.03f, 0.006f, Rgb(0xffe866));
    return Cylinder(kGatePost, shoulder, 8)
        .Paint(kOrange, kGold)
        .Add(Puck(kGatePost * 1.6f, 0.06f, 0.02f, 8).Paint(kOrange))
        .Add(Shape(star).Move({0, shoulder, -kGatePost}))
        .Move(kRight * reach)
        .AddMirrorImage()
        .Add(Arc(reach, kGatePost, 180, 12, 8)
                 .Each([&](Vertex& vertex) {
                     // Flattens the half circle to a rise of 0.18 without thinning the tube. At
                     // the crown, the outer side drops from reach + 0.04 to 0.22, which brings it
                     // to kBonusGateHeight once moved up by the shoulder. It must run before that
                     // move, as it measures from the arc's centre.
                     vertex.position.y -= (reach - 0.18f) * Normalized(vertex.position).y;
                 })
                 .Paint(kGold)
                 .Move(kUp * shoulder))
        .Add(Word("BONUS", 0.135f, width * 0.7f, Rgb(0xb04e00)).Move({0, kBonusGateHeight * 0.5f, -0.03f}))
        .Add(VideoBadge().Scale(1.3f).Move({0, kBonusGateHeight - 0.02f, -0.07f}));
}

Shape GateVeil(float width) {
    const float reach = width / 2 - kGatePost;
    const float top = kBonusGateHeight - 0.1f;
    return Shape()
        .AddFace(std::array<Vec3, 4>{{{-reach, 0, 0}, {-reach, top, 0}, {reach, top, 0}, {reach, 0, 0}}})
        .Paint(kWhite, {1, 1, 1, 0});
}

Shape ReviveLine(const Palette& palette, float width) {
    const Contour pennant{{0, 0}, {0, 0.11f}, {-0.16f, 0.055f}};
    Shape line = Cylinder(0.011f, 0.38f, 5)
                     .Paint(kIron)
                     .Add(Sphere(0.02f, 6).Paint(kGold).Move(kUp * 0.385f))
                     .Add(Decal({pennant}, kSpringGreen, kUp * 0.255f))
                     .Move(kRight * (width / 2 + 0.03f))
                     .AddMirrorImage();
    // Rounds down, then spreads the dashes evenly: a width of 1.1 gives 5 dashes, 0.22 apart, from
    // -0.44 to 0.44. Below 0.2 there are none, and the division by dashes is not reached.
    const int dashes = static_cast<int>(width / 0.2f);
    for (int dash = 0; dash < dashes; ++dash) {
        const float x = width * ((dash + 0.5f) / dashes - 0.5f);
        line.Add(Tile({x - 0.06f, -0.02f}, {x + 0.06f, 0.02f})
                     .Paint(mix(palette.track, kSpringGreen, 0.45f))
                     .Move(kUp * kPaintLift));
    }
    return line;
}

}  // namespace content::models
