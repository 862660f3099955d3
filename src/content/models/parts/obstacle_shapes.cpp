/*
 * Builds the shapes of the obstacles: flags, counting boxes, a spiked block, glass walls and saws.
 * Panel and Teeth supply the flat pieces, and the other functions stack solids and decals on them.
 * Fronts face negative z, so a decal is set slightly further that way than the surface it covers.
 * Widths are full widths centred on x = 0, and poles and frames are drawn in so that their outer
 * sides meet that width.
 */
#include "content/models/parts/obstacle_shapes.h"

#include <array>
#include <cmath>

namespace content::models {
namespace {

constexpr float kPoleRadius = 0.02f;
constexpr int kBannerColumns = 16;
constexpr int kSawTeeth = 12;
constexpr float kFrameWidth = 0.035f;

/// A rectangle that faces the runner, with its top pushed `slant` to the right.
Shape Panel(Vec2 min, Vec2 max, Color color, float slant = 0) {
    const std::array<Vec3, 4> corners{
        {{min.x, min.y, 0}, {min.x + slant, max.y, 0}, {max.x + slant, max.y, 0}, {max.x, min.y, 0}}};
    return Shape().AddFace(corners, color);
}

/// A row of teeth that stand on y = 0.
Shape Teeth(float width, float height) {
    // At least three teeth, however narrow the row. A width of 0.88 gives 8 teeth, each 0.11 wide.
    const int count = std::max(3, static_cast<int>(std::lround(width / 0.11f)));
    // The base dips to -0.01, so the teeth sink into whatever they stand on.
    Contour row{{-width / 2, -0.01f}, {width / 2, -0.01f}};
    // Walks back from right to left. Even points lie on the ground and odd ones are tips, so 8
    // teeth take 17 points.
    for (int i = 0; i <= 2 * count; ++i) row.push_back({width / 2 - width * i / (2 * count), i % 2 * height});
    return Plate({row}, 0.03f, 0, kSteel);
}

}  // namespace

Shape Banner(FlagKind kind, float width) {
    const Color color = kind == FlagKind::Plus ? kBlue : kRed;
    const float half = width / 2 - kPoleRadius;
    const float top = kFlagHeight - 0.05f;
    // Mirrors the top about kBannerMiddle, which keeps the cloth centred there: a top of 0.6 would
    // put the hem at 0.14.
    const float hem = 2 * kBannerMiddle - top;
    Shape cloth;
    Shape fringe;
    for (int column = 0; column < kBannerColumns; ++column) {
        // The right edge of one column is worked out just like the left edge of the next, so the
        // strips meet without a gap.
        const float left = half * (2.0f * column / kBannerColumns - 1);
        const float right = half * (2.0f * (column + 1) / kBannerColumns - 1);
        cloth.Add(Panel({left, hem}, {right, top}, color));
        // Two neighbouring columns share a point, so 16 columns make 8 whole teeth. An odd number
        // of columns would leave half a tooth at the end.
        const Vec3 point{column % 2 == 0 ? right : left, hem - 0.055f, 0};
        fringe.AddFace(std::array{Vec3{left, hem, 0}, Vec3{right, hem, 0}, point}, Darker(color, 0.3f));
    }
    // The cloth is painted before the fringe joins it, so the gradient covers the cloth alone and
    // the fringe stays dark.
    return cloth.Paint(Darker(color, 0.08f), Lighter(color, 0.18f)).Add(fringe);
}

Shape FlagPoles(float width) {
    const float top = kFlagHeight - 0.04f;
    // A cylinder rises from its base, so the turn lays it out toward the left. It is later moved
    // to the right pole's axis and reaches the left one: for a width of 1, from 0.48 to -0.48.
    const Shape bar = Cylinder(0.016f, width - 2 * kPoleRadius, 6).Turn({0, 0, 90}).Paint(kWhite);
    return Cylinder(kPoleRadius, top, 6)
        .Paint(kIron, Lighter(kIron, 0.4f))
        .Add(Puck(0.042f, 0.03f, 0.012f, 8).Paint(kIron))
        .Add(Sphere(0.036f, 8).Paint(kGold).Move(kUp * (top + 0.01f)))
        .Move(kRight * (width / 2 - kPoleRadius))
        .AddMirrorImage()
        .Add(Shape(bar).Move({width / 2 - kPoleRadius, top - 0.015f, 0}));
}

Color BoxColor(BoxKind kind) {
    return kind == BoxKind::Minus ? Rgb(0xff5c72) : Rgb(0xff8626);
}

Shape CountingBox(BoxKind kind, float width) {
    const Color color = BoxColor(kind);
    Shape box = RoundedBox({width, kBoxHeight, 1}, 0.025f).Stand().Paint(Darker(color, 0.15f), color);
    box.Add(Decal({RoundedRectangle({width - 0.09f, kBoxHeight - 0.09f}, 0.03f)}, Darker(color, 0.32f),
                  {0, kBoxHeight / 2, -0.504f}));
    for (const float z : {-0.3f, 0.0f, 0.3f}) {
        if (kind == BoxKind::Cutter) {
            box.Add(Tile({0.04f - width / 2, z - 0.05f}, {width / 2 - 0.04f, z + 0.05f})
                        .Paint(kInk)
                        .Move(kUp * (kBoxHeight + kPaintLift)));
            // The row is 0.04 shorter than the dark strip under it, and its sunken base passes
            // through that strip into the box.
            box.Add(Teeth(width - 0.12f, 0.085f).Move({0, kBoxHeight, z}));
        } else {
            box.Add(Tile({0.06f - width / 2, z - 0.07f}, {width / 2 - 0.06f, z + 0.07f})
                        .Paint(Lighter(color, 0.35f))
                        .Move(kUp * (kBoxHeight + kPaintLift)));
        }
    }
    return box;
}

Shape SpikedBlock() {
    const Vec3 size = kRedBlockSize;
    // One slanted bar and its mirror image make a cross.
    const Shape stroke = Fill({RoundedRectangle({0.26f, 0.06f}, 0.02f)}).Turn({0, 0, 45}).AddMirrorImage();
    Shape block = RoundedBox(size, 0.03f).Stand().Paint(Darker(kRed, 0.22f), kRed);
    block.Add(Shape(stroke).Move({0, size.y / 2, -size.z / 2 - kPaintLift}));
    for (const float x : {-0.125f, 0.0f, 0.125f}) {
        for (const float z : {-0.065f, 0.065f})
            block.Add(Cone(0.045f, 0.09f, 6).Paint(kIron, kSteel).Move({x, size.y, z}));
    }
    return block;
}

Shape GlassPane(float width) {
    const float half = width / 2 - kFrameWidth;
    const float top = kGlassWallHeight - kFrameWidth;
    // A colour above 1 outshines the material's, which makes a gleam.
    const Color gleam{2.2f, 2.2f, 2.2f, 0.45f};
    Shape pane =
        Panel({-half, 0}, {half, top}, kWhite).Paint({0.92f, 0.92f, 0.95f, 1.2f}, {1.1f, 1.1f, 1.5f, 0.8f});
    // Shares of the half width. The slant adds 0.3 at the top, so the last gleam ends at 0.88 and
    // stays inside the pane.
    for (const auto& [from, to] : {std::pair{-0.88f, -0.7f}, {-0.64f, -0.59f}, {0.5f, 0.58f}}) {
        pane.Add(Panel({from * half, 0}, {to * half, top}, gleam, 0.3f * half));
    }
    return pane;
}

Shape GlassFrame(float width) {
    return RoundedBox({kFrameWidth * 1.4f, kGlassWallHeight, kGlassWallDepth}, 0.01f)
        .Stand()
        .Move(kRight * (width / 2 - kFrameWidth * 0.7f))
        .AddMirrorImage()
        .Add(Box({width - kFrameWidth, kFrameWidth, kGlassWallDepth * 0.7f})
                 .Move(kUp * (kGlassWallHeight - kFrameWidth * 0.6f)))
        .Add(Box({width - kFrameWidth, kFrameWidth, kGlassWallDepth * 0.7f}).Stand());
}

Shape SawBlade(SawKind kind) {
    const bool breaks = kind == SawKind::Breaking;
    Contour teeth;
    for (int tooth = 0; tooth < kSawTeeth; ++tooth) {
        // Each tooth spans 30 degrees, with its root at the start and its tip just 3.6 degrees
        // later. The steep rise and long slope back make the teeth lean one way round.
        teeth.push_back(Direction(360.0f * tooth / kSawTeeth) * (kSawRadius * 0.74f));
        teeth.push_back(Direction(360.0f * (tooth + 0.12f) / kSawTeeth) * (kSawRadius - 0.008f));
    }
    // The plate is half of kSawThickness deep and centred, so its face lies a quarter in front.
    // The disc and the bolts then sit one and two paint lifts before it.
    const float front = -kSawThickness / 4;
    Shape blade = Plate({teeth}, kSawThickness / 2, 0.006f, breaks ? kRed : Rgb(0x8c9bc9));
    blade.Add(
        Decal({Circle(kSawRadius * 0.62f, 18)}, breaks ? kInk : kSteel, kForward * (front - kPaintLift)));
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        blade.Add(Decal({Circle(0.022f, 8)}, breaks ? kGold : kIron,
                        {Direction(degrees) * 0.105f, front - 2 * kPaintLift}));
    }
    return blade.Add(
        Puck(0.06f, kSawThickness * 0.7f, 0.014f, 12).Turn({-90, 0, 0}).Paint(breaks ? kRed : kOrange));
}

Shape SawSlot(float length) {
    return GroundPaint({RoundedRectangle({length + 0.06f, 0.15f}, 0.07f)}, kGold)
        .Add(GroundPaint({RoundedRectangle({length, 0.085f}, 0.04f)}, kInk, 2));
}

}  // namespace content::models
