/*
 * Builds the small signs of the game out of kit primitives, all facing -z, so whatever lies in
 * front has the more negative z. The five builders take no arguments and sit in a table that
 * `Token` indexes by `PowerUp`; `ColorOf` has a table in the same order. A new kind therefore
 * needs an entry in both, at the same place as in the enum. The lean toward the camera comes last,
 * after a sign is put together upright.
 */
#include "content/models/parts/signs.h"

#include "engine/mesh/lettering.h"

namespace content::models {
namespace {

// The leg moves out by the arc's radius, 0.095, before the mirror image makes the second one. The
// arc joins after that, so it is not doubled, and its tube of 0.047 matches the legs.
Shape Magnet() {
    const Shape leg = Cylinder(0.047f, 0.06f, 8).Paint(kRed);
    const Shape tip = Puck(0.05f, 0.075f, 0.012f, 8).Paint(kSteel).Move({0, 0.06f, 0});
    return Shape(leg)
        .Add(tip)
        .Move({0.095f, 0, 0})
        .AddMirrorImage()
        .Add(Arc(0.095f, 0.047f, 180, 8, 8).Turn({0, 0, 180}).Paint(kRed))
        .Turn({0, 0, -20});
}

Shape Shield() {
    const Contour edge = Symmetric({{0, -0.15f},
                                    {0.07f, -0.105f},
                                    {0.11f, -0.04f},
                                    {0.122f, 0.04f},
                                    {0.122f, 0.105f},
                                    {0.06f, 0.12f},
                                    {0, 0.15f}});
    // The plate is 0.05 deep about z = 0, so its face is at -0.025. The blue fill lies 0.002
    // before that, and the star, 0.02 deep about -0.035, has its back on the face.
    return Plate({edge}, 0.05f, 0.012f, kSteel)
        .Add(Fill({edge}).Scale(0.86f).Paint(Darker(kBlue, 0.2f), Lighter(kBlue, 0.2f)).Move({0, 0, -0.027f}))
        .Add(Plate({Star(0.07f, 0.032f, 5)}, 0.02f, 0.004f, kWhite).Move({0, 0.008f, -0.035f}));
}

Shape Gift() {
    const Shape loop = Arc(0.036f, 0.016f, 360, 7, 4).Scale({1.2f, 0.8f, 1.4f}).Turn({0, 0, 25});
    // Each ribbon is 0.228 long against the lid's 0.22 and tops out at 0.105 against 0.1, so it
    // shows on every face that it crosses.
    const Shape ribbons = Box({0.05f, 0.21f, 0.228f})
                              .Add(Box({0.228f, 0.21f, 0.05f}))
                              .Add(Shape(loop).Move({0.045f, 0.13f, 0}).AddMirrorImage())
                              .Paint(kGold);
    return RoundedBox({0.195f, 0.2f, 0.195f}, 0.012f)
        .Paint(Rgb(0xf2409b))
        .Add(RoundedBox({0.22f, 0.06f, 0.22f}, 0.012f).Paint(Rgb(0xff69b6)).Move({0, 0.07f, 0}))
        .Add(ribbons)
        .Turn({0, 30, 0})
        .Move({0, -0.025f, 0});
}

Shape Multiplier() {
    return Plate({Star(0.16f, 0.135f, 10)}, 0.05f, 0.008f, kPurple)
        .Add(Plate(Lettering("x2", 0.125f, 0.19f, 0.002f), 0.02f, 0.004f, kWhite).Move({0, 0.005f, -0.035f}));
}

Shape Bolt() {
    const Contour bolt{{-0.055f, -0.16f}, {0.105f, 0.04f},    {0.02f, 0.04f},    {0.075f, 0.15f},
                       {-0.04f, 0.15f},   {-0.095f, -0.025f}, {-0.015f, -0.025f}};
    // Both plates share one outline. The yellow one reaches z = -0.038, clear of the orange face
    // at -0.025.
    return Plate({bolt}, 0.05f, 0.016f, kOrange)
        .Add(Plate({bolt}, 0.02f, 0.004f, Rgb(0xffe53d)).Move({0, 0, -0.028f}));
}

}  // namespace

Shape VideoBadge() {
    const Contour board = RoundedRectangle({0.16f, 0.145f}, 0.028f);
    const Contour play{{-0.02f, -0.03f}, {0.032f, 0}, {-0.02f, 0.03f}};
    const Contour stripe{{-0.022f, 0}, {0.006f, 0}, {0.02f, 0.034f}, {-0.008f, 0.034f}};
    // Just before the board's face at -0.015. The play mark goes two paint lifts further, so that
    // it does not flicker against the screen.
    const float front = -0.017f;
    Shape badge = Plate({board}, 0.03f, 0.006f, kInk)
                      .Add(Decal({RoundedRectangle({0.148f, 0.094f}, 0.02f)}, kWhite, {0, -0.02f, front})
                               .Paint(Rgb(0x2589f5), Rgb(0x6fd0ff)))
                      .Add(Decal({play}, kWhite, {0, -0.02f, front - 2 * kPaintLift}));
    for (const float x : {-0.049f, 0.0f, 0.049f}) badge.Add(Decal({stripe}, kWhite, {x, 0.033f, front}));
    return badge.Turn(kLeanBack);
}

Shape Token(PowerUp kind) {
    constexpr Shape (*kBuilders[])() = {Magnet, Shield, Gift, Multiplier, Bolt};
    // A gift gets no lean and stands upright.
    return kBuilders[static_cast<int>(kind)]().Turn(kind == PowerUp::Gift ? Vec3{0} : kLeanBack);
}

Color ColorOf(PowerUp kind) {
    const Color colors[] = {Rgb(0xff6a5e), kBlue, Rgb(0xff69b6), kPurple, kGold};
    return colors[static_cast<int>(kind)];
}

Shape Word(std::string_view text, float height, float maxWidth, Color backing) {
    const Outline letters = Lettering(text, height, maxWidth, height * 0.012f);
    // The backing is centred on z = 0, so the white face sits half its depth forward plus a paint
    // lift: a height of 0.5 gives a depth of 0.1 and letters just before -0.05.
    const float depth = height * 0.2f;
    return Plate(letters, depth, height * 0.125f, backing)
        .Add(Decal(letters, kWhite, kForward * (-depth / 2 - kPaintLift)));
}

Contour Chevron(float width, float rise, float thickness) {
    // Half the whole height, downward, which centres the arrowhead. A rise of 0.2 and a thickness
    // of 0.1 give -0.15: the arms end between -0.15 and -0.05, and the middle runs from 0.05 to
    // 0.15.
    const float foot = -(rise + thickness) / 2;
    return Symmetric({{0, foot + rise}, {width / 2, foot}, {width / 2, foot + thickness}, {0, -foot}});
}

}  // namespace content::models
