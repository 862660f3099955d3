/*
 * Models the finish arch, podium stage, plinth and trophy out of simple solids. Each function
 * chains shapes into one and returns it, and the order in the chain matters: `AddMirrorImage`
 * doubles whatever has been added before it, so paired parts come first and single ones after. The
 * plinth and the trophy share `kPlinthHeight`, which makes one stand on the other though they are
 * separate meshes.
 */
#include <cmath>

#include "content/models/parts/marker_shapes.h"
#include "content/models/parts/signs.h"

namespace content::models {
namespace {

constexpr float kArchSignHeight = 1.12f;
constexpr float kSquare = 0.165f;
constexpr float kPlinthHeight = 0.2f;

/// On the ground, centred on the origin.
Shape Chequers(float width, int rows, float roughSide) {
    // Rounds to whole squares and then fits their side to the width. A width of 2 with squares of
    // 0.165 gives 12 columns of about 0.167. At least one column is kept, so the division below
    // cannot be by zero.
    const int columns = std::max(1, static_cast<int>(std::lround(width / roughSide)));
    const float side = width / columns;
    Shape board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Halving as a float keeps the board centred for odd counts too.
            const Vec2 corner = Vec2{column - columns / 2.0f, row - rows / 2.0f} * side;
            board.Add(Tile(corner, corner + side).Paint((row + column) % 2 == 0 ? kInk : kWhite));
        }
    }
    return board;
}

Shape ArchPost(const Palette& palette) {
    constexpr int kBands = 6;
    const float height = kArchSignHeight + 0.2f;
    Shape post = Puck(0.1f, 0.14f, 0.03f, 10).Paint(Darker(palette.edge, 0.1f));
    for (int band = 0; band < kBands; ++band) {
        // Each band is 1.32 / 6 = 0.22 high and starts where the last one ended.
        post.Add(Lathe({{0.058f, height * band / kBands}, {0.058f, height * (band + 1) / kBands}}, 10)
                     .Paint(band % 2 == 0 ? kWhite : palette.edge));
    }
    return post.Add(Sphere(0.09f, 10).Paint(kGold).Move(kUp * (height + 0.04f)));
}

}  // namespace

Shape FinishArch(const Palette& palette, float width) {
    // Both sizes scale with the width, so this is 4 by 3 squares on any track. The board is made
    // lying down and is turned to stand upright.
    const Shape flags = Chequers(width * 0.18f, 3, width * 0.045f).Turn({-90, 0, 0});
    // The post and flags are placed on one side and mirrored; the beam, word and ground chequers
    // follow, or they would be doubled. The beam's face is at -0.045 in z, so the flags at -0.047
    // and the word at -0.06 lie in front of it.
    return ArchPost(palette)
        .Move(kRight * (width / 2 + 0.06f))
        .Add(Shape(flags).Move({width * 0.39f, kArchSignHeight, -0.047f}))
        .AddMirrorImage()
        .Add(RoundedBox({width + 0.06f, 0.34f, 0.09f}, 0.02f).Paint(palette.edge).Move(kUp * kArchSignHeight))
        .Add(Word("FINISH", 0.19f, width * 0.52f, Darker(palette.edge, 0.55f))
                 .Move({0, kArchSignHeight, -0.06f}))
        .Add(Chequers(width, 4, kSquare).Move(kUp * kPaintLift));
}

Shape Stage(const Palette& palette) {
    // Sunk by 0.3, the puck keeps only three paint lifts above the ground, and the disc and star
    // are painted at 4 and 5 to lie over it.
    return Puck(kPodiumRadius, 0.3f + 3 * kPaintLift, 0.002f, 32)
        .Paint(palette.edge)
        .Move(kUp * -0.3f)
        .Add(GroundPaint({Circle(kPodiumRadius * 0.86f, 32)}, Lighter(kGold, 0.75f), 4))
        .Add(GroundPaint({Star(kPodiumRadius * 0.72f, kPodiumRadius * 0.34f, 5)}, kGold, 5));
}

Shape Plinth(const Palette& palette) {
    // The foot is 0.4 high and sunk by 0.3, so it shows 0.1 above the ground, half the height of
    // the column inside it.
    return Puck(0.36f, 0.3f + kPlinthHeight / 2, 0.025f, 20)
        .Paint(palette.edge)
        .Move(kUp * -0.3f)
        .Add(Puck(0.28f, kPlinthHeight, 0.025f, 20).Paint(kSteel, kWhite));
}

Shape Trophy() {
    // The profile stops at the rim, radius 0.19 and height 0.63, where the bowl's inner surface
    // below takes over, so the two must change together.
    const Shape cup = Lathe({{0.13f, 0.08f},
                             {0.05f, 0.13f},
                             {0.035f, 0.24f},
                             {0.12f, 0.3f},
                             {0.19f, 0.4f},
                             {0.215f, 0.6f},
                             {0.235f, 0.63f},
                             {0.19f, 0.63f}},
                            16)
                          .Paint(kOrange, Rgb(0xffdb3d));
    // The handle comes first so that only it is mirrored. The closing move lifts the finished
    // trophy onto the plinth's top.
    return Arc(0.1f, 0.022f, 230, 8, 6)
        .Turn({0, 0, -125})
        .Paint(kGold)
        .Move({0.225f, 0.47f, 0})
        .AddMirrorImage()
        .Add(cup)
        .Add(Lathe({{0.19f, 0.63f}, {0, 0.48f}}, 16).Paint(Darker(kOrange, 0.25f), kOrange))
        .Add(RoundedBox({0.3f, 0.08f, 0.3f}, 0.015f).Stand().Paint(kIron))
        .Add(Plate({Star(0.08f, 0.038f, 5)}, 0.04f, 0.005f, kWhite).Move({0, 0.48f, -0.2f}))
        .Move(kUp * kPlinthHeight);
}

}  // namespace content::models
