/*
 * Builds the things that grow or stand on an island. PropOf picks one function by the palette's
 * landscape, and that function picks a model by the kind of prop. The models are put together from
 * a few helpers such as Post, Ball and Dome, and rise from about y = 0 so that the caller can
 * scale and place them. Colours come from the palette where they should suit the landscape, and
 * are fixed elsewhere.
 */
#include "content/models/parts/props.h"

namespace content::models {
namespace {

const Color kBark = Rgb(0xa06844);
const Color kCream = Rgb(0xfff6e6);

// The profile does not close at the axis, so the top needs a cover. Pine, for one, starts its
// lowest cone at 0.18, below the trunk's end at 0.25.
Shape Post(float radius, float height, Color color) {
    return Lathe({{radius, 0}, {radius * 0.8f, height}}, 5).Paint(color);
}

Shape Ball(float radius, Color color, Vec3 position) {
    return Sphere(radius, 8).Paint(Darker(color, 0.12f), Lighter(color, 0.15f)).Move(position);
}

Shape Dome(float radius, float height, Color color) {
    return Lathe(
               {{radius, 0}, {radius * 0.85f, height * 0.55f}, {radius * 0.45f, height * 0.9f}, {0, height}},
               8)
        .Paint(color, Lighter(color, 0.2f));
}

Shape Pine(Color needles, Color tips) {
    Shape pine = Post(0.06f, 0.25f, kBark);
    for (int tier = 0; tier < 3; ++tier) {
        // Cones start at 0.18, 0.41 and 0.64 and are 0.45 high, so each covers the tip of the one
        // below. Painting them singly gives every tier its own pale tip.
        pine.Add(
            Cone(0.34f - 0.075f * tier, 0.45f, 7).Paint(needles, tips).Move(kUp * (0.18f + 0.23f * tier)));
    }
    return pine;
}

Shape Cottage(Color wall, Color roof) {
    const Contour gable = Symmetric({{0.27f, 0}, {0.27f, 0.34f}, {0, 0.58f}});
    // The underside of the roof runs about 0.02 below the gable's edge, so no gap opens between
    // them. With a depth of 0.62 against 0.5, the roof juts out 0.06 in front.
    const Contour eaves = Symmetric({{0, 0.56f}, {0.33f, 0.27f}, {0.37f, 0.33f}, {0, 0.66f}});
    const Contour door = Symmetric({{0.07f, 0}, {0.07f, 0.2f}, {0.035f, 0.25f}});
    return Plate({gable}, 0.5f, 0, wall)
        .Add(Extrude({eaves},
                     {.depth = 0.62f, .hasBack = false, .faceColor = Darker(roof, 0.15f), .wallColor = roof}))
        .Add(Decal({door}, kBark, kForward * -0.255f))
        .Add(Decal({Circle(0.05f, 8)}, kGold, {0, 0.38f, -0.255f}))
        .Add(Box({0.09f, 0.2f, 0.09f}).Paint(wall).Move({0.17f, 0.58f, 0.1f}));
}

Shape Meadow(const Palette& palette, Prop prop) {
    if (prop == Prop::Landmark) return Cottage(kCream, Rgb(0xff6a55));
    if (prop == Prop::Other) return Pine(Darker(palette.foliage, 0.2f), palette.foliage);
    if (prop == Prop::Small)
        return Post(0.045f, 0.12f, kCream).Add(Dome(0.13f, 0.11f, palette.accent).Move(kUp * 0.1f));
    // Reached by Tall, as the other kinds have returned above. In the other three landscapes the
    // last return is the Landmark.
    return Post(0.07f, 0.45f, kBark)
        .Add(Ball(0.33f, palette.foliage, {0, 0.68f, 0}))
        .Add(Ball(0.2f, Lighter(palette.foliage, 0.12f), {0.22f, 0.5f, -0.12f}));
}

Shape Cactus(Color color) {
    const auto limb = [](float radius, float height) {
        return Lathe(
            {{radius, 0}, {radius, height - radius}, {radius * 0.65f, height - radius * 0.3f}, {0, height}},
            6);
    };
    // The quarter arc is turned to start at the bottom and end at the right, where the upright
    // limb takes over.
    const Shape arm =
        Arc(0.13f, 0.06f, 90, 2, 6).Turn({0, 0, -90}).Add(limb(0.06f, 0.22f).Move(kRight * 0.13f));
    return limb(0.1f, 0.85f)
        .Add(Shape(arm).Move({0.08f, 0.48f, 0}))
        .Add(Shape(arm).Move({0.08f, 0.36f, 0}).Scale({-1, 1, 1}))
        .Paint(Darker(color, 0.12f), Lighter(color, 0.15f));
}

Shape Palm(Color color) {
    Shape palm = Post(0.06f, 0.85f, kBark);
    const Shape leaf = Sphere(1, 4).Scale({0.28f, 0.04f, 0.11f}).Move(kRight * 0.22f).Turn({0, 0, -18});
    // The leaf already droops by 18 degrees when it is spun, so all six droop outward alike.
    for (int i = 0; i < 6; ++i) palm.Add(Shape(leaf).Paint(color).Turn(kUp * (60.0f * i)).Move(kUp * 0.88f));
    return palm.Turn({0, 0, 7});
}

Shape Desert(const Palette& palette, Prop prop) {
    if (prop == Prop::Tall) return Cactus(palette.foliage);
    if (prop == Prop::Other) return Palm(Lighter(palette.foliage, 0.1f));
    if (prop == Prop::Small)
        return Dome(0.14f, 0.2f, palette.foliage)
            .Add(Cone(0.05f, 0.07f, 5).Paint(palette.accent).Move(kUp * 0.19f));
    return Cone(0.62f, 0.75f, 4).Paint(Rgb(0xf2a650), Rgb(0xffe9a8)).Facet().Turn(kUp * 20.0f);
}

Shape Lollipop(Color color) {
    Shape sweet = Plate({Circle(0.26f, 12)}, 0.1f, 0.025f, color);
    for (int ring = 1; ring <= 3; ++ring) {
        // The discs shrink to 0.195, 0.13 and 0.065 while each comes 0.003 nearer, so the larger
        // ones show as rings.
        sweet.Add(Decal({Circle(0.26f - 0.065f * ring, 12)}, ring % 2 == 1 ? kWhite : color,
                        kForward * (-0.05f - 0.003f * ring)));
    }
    return sweet.Move(kUp * 0.75f).Add(Post(0.03f, 0.55f, kWhite));
}

Shape CandyCane() {
    Shape cane;
    for (int band = 0; band < 5; ++band) {
        const Color color = band % 2 == 0 ? Rgb(0xff4f6d) : kWhite;
        // Five arcs of 40 degrees make a hook of 200 degrees, whose centre lies 0.16 to the left
        // so that it begins on top of the stick.
        cane.Add(
            Arc(0.16f, 0.06f, 40, 1, 6).Turn({0, 0, 40.0f * band}).Paint(color).Move({-0.16f, 0.75f, 0}));
        // Bands run down from 0.75 to 0. Their colours are swapped against the hook's, so the
        // stripes still alternate where stick and hook meet.
        cane.Add(Lathe({{0.06f, 0.6f - 0.15f * band}, {0.06f, 0.75f - 0.15f * band}}, 6)
                     .Paint(band % 2 == 0 ? kWhite : Rgb(0xff4f6d)));
    }
    return cane;
}

Shape Candy(const Palette& palette, Prop prop) {
    if (prop == Prop::Tall) return Lollipop(palette.foliage);
    if (prop == Prop::Other) return CandyCane();
    if (prop == Prop::Small) return Dome(0.15f, 0.22f, palette.accent);
    return Lathe({{0.27f, 0}, {0.38f, 0.3f}}, 9)
        .Paint(palette.accent)
        .Facet()
        .Add(Dome(0.43f, 0.24f, kCream).Move(kUp * 0.28f))
        .Add(Dome(0.27f, 0.22f, kCream).Move(kUp * 0.45f))
        .Add(Ball(0.09f, kRed, kUp * 0.72f));
}

Shape Crystals(Color color) {
    const Shape crystal =
        Lathe({{0.09f, -0.05f}, {0.14f, 0.6f}, {0, 0.85f}}, 5).Paint(color, Lighter(color, 0.6f)).Facet();
    // The upright crystal is added after mirroring, so it stands once between the two that lean
    // outward.
    return Shape(crystal).Scale(0.62f).Turn({-10, 0, -30}).AddMirrorImage().Add(crystal);
}

Shape Frost(const Palette& palette, Prop prop) {
    if (prop == Prop::Tall) return Pine(palette.foliage, kWhite);
    if (prop == Prop::Other) return Crystals(palette.accent);
    if (prop == Prop::Small) return Crystals(Rgb(0x62dcff)).Scale(0.35f);
    return Ball(0.27f, kWhite, kUp * 0.22f)
        .Add(Ball(0.19f, kWhite, kUp * 0.58f))
        .Add(Cylinder(0.2f, 0.06f, 8).Paint(kRed).Move(kUp * 0.42f))
        .Add(Lathe({{0.19f, 0}, {0.11f, 0.02f}, {0.12f, 0.18f}, {0, 0.18f}}, 8).Paint(kInk).Move(kUp * 0.73f))
        .Add(Cone(0.035f, 0.17f, 4).Turn({-90, 0, 0}).Paint(kOrange).Move({0, 0.58f, -0.16f}))
        .Add(Decal({Circle(0.022f, 5)}, kInk, {0.065f, 0.64f, -0.175f}).AddMirrorImage());
}

}  // namespace

Shape PropOf(const Palette& palette, Prop prop) {
    // The landscape's number is the index, so this order must match the enum's, and a new
    // landscape needs an entry here.
    constexpr Shape (*kLandscapes[])(const Palette&, Prop) = {Meadow, Desert, Candy, Frost};
    return kLandscapes[static_cast<int>(palette.landscape)](palette, prop);
}

}  // namespace content::models
