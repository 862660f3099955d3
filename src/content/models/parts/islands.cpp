/*
 * Builds three pieces of scenery as coloured shapes: a floating island, a balloon and a cloud.
 * Island turns two profiles into rock and turf, roughens both with one formula, then sets three
 * props from PropOf on the plots of its variant. Balloon and Cloud stand alone, and recolour or
 * move single vertices through Each. Nothing is kept between calls.
 */
#include "content/models/parts/islands.h"

#include <cmath>

#include "content/models/parts/props.h"

namespace content::models {
namespace {

constexpr int kIslandSides = 9;

/// Where something stands on an island: x, z and its size.
const Vec3 kPlots[kIslandVariants][3] = {
    {{-0.2f, 0.2f, 1.1f}, {0.45f, -0.1f, 0.75f}, {-0.25f, -0.5f, 1}},
    {{0.25f, 0.25f, 1.1f}, {-0.42f, 0.0f, 0.8f}, {0.25f, -0.48f, 1}},
    {{0.0f, 0.15f, 1}, {-0.58f, -0.2f, 0.55f}, {0.5f, -0.42f, 0.9f}},
    {{-0.3f, 0.25f, 0.95f}, {0.35f, 0.2f, 0.9f}, {0.0f, -0.45f, 1.1f}},
};

/// Pushes a round shape in and out, alike wherever two of its vertices meet.
Shape& Roughen(Shape& shape, int variant, float depthShare) {
    return shape.Each([&](Vertex& vertex) {
        Vec3& point = vertex.position;
        // The outline depends on x and z but not on height, so rock and turf bulge in the same
        // places, by at most 13 percent.
        const float outline = std::sin(point.x * 3.1f + variant * 2) * std::cos(point.z * 2.7f + variant);
        const float crag = std::sin(point.x * 9 + point.y * 7 + variant) * std::cos(point.z * 8) * depthShare;
        point *= Vec3{1 + 0.13f * outline, 1 + crag, 1 + 0.13f * outline};
    });
}

}  // namespace

Shape Island(const Palette& palette, int variant) {
    Shape rock = Lathe({{0, -1.35f}, {0.42f, -0.95f}, {0.8f, -0.5f}, {0.92f, -0.1f}}, kIslandSides);
    Shape turf = Lathe({{0.9f, -0.2f}, {1, -0.15f}, {0.98f, -0.05f}, {0.88f, 0}, {0, 0}}, kIslandSides);
    Shape island =
        Roughen(rock, variant, 0.22f).Paint(Darker(palette.rock, 0.15f), Lighter(palette.rock, 0.1f)).Facet();
    // A depth share of 0 leaves heights alone, so the turf stays flat at y = 0 under the props.
    island.Add(Roughen(turf, variant, 0).Paint(Darker(palette.turf, 0.12f), palette.turf));

    // Prop i stands on plot i of the same row. The variant indexes both tables unchecked, so it
    // must lie in 0 to kIslandVariants - 1.
    const Prop props[kIslandVariants][3] = {{Prop::Tall, Prop::Other, Prop::Small},
                                            {Prop::Other, Prop::Tall, Prop::Small},
                                            {Prop::Landmark, Prop::Tall, Prop::Small},
                                            {Prop::Tall, Prop::Tall, Prop::Small}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 plot = kPlots[variant][i];
        // Each shade gets its own lift, so that overlapping ones do not share a plane. It joins
        // the prop before scaling and so grows with it.
        const Shape shade =
            Ring(0, 0.24f, 7).Paint(Darker(palette.turf, 0.14f)).Move({0.04f, 0.004f + 0.002f * i, 0.02f});
        island.Add(PropOf(palette, props[variant][i]).Add(shade).Scale(plot.z).Move({plot.x, 0, plot.y}));
    }
    return island;
}

Shape Balloon(const Palette& palette) {
    constexpr int kGores = 12;
    Shape envelope =
        Lathe({{0.08f, 0.2f}, {0.3f, 0.5f}, {0.37f, 0.72f}, {0.31f, 0.93f}, {0.17f, 1.05f}, {0, 1.08f}},
              kGores)
            .Facet();
    envelope.Each([&](Vertex& vertex) {
        // The added turn keeps the value positive, because the cast rounds toward zero and would
        // otherwise merge the two gores beside angle 0. A normal at 45 degrees gives 1.125 * 12 =
        // 13.5, so gore 13, which is white.
        const float turns = std::atan2(vertex.normal.z, vertex.normal.x) / radians(360.0f) + 1;
        vertex.color = static_cast<int>(turns * kGores) % 2 == 0 ? palette.edge : kWhite;
    });
    const Shape rope = Box({0.012f, 0.12f, 0.012f}).Paint(kIron).Move({0.06f, 0.15f, 0}).AddMirrorImage();
    return envelope.Add(rope).Add(Box({0.14f, 0.1f, 0.14f}).Stand().Paint(Rgb(0xb9794a)));
}

Shape Cloud(const Palette& palette) {
    constexpr int kCorners = 22;
    constexpr float kFlatBelow = -0.2f;
    // From the back to the front: x, y and radius.
    const Vec3 puffs[] = {{-0.12f, 0.2f, 0.4f},
                          {0.33f, 0.12f, 0.3f},
                          {-0.58f, 0.02f, 0.29f},
                          {0.68f, -0.04f, 0.22f},
                          {0.02f, -0.04f, 0.3f}};
    const Color shade = Lighter(mix(palette.skyTop, palette.skyGlow, 0.45f), 0.55f);
    Shape cloud;
    float z = 0;
    for (const Vec3& puff : puffs) {
        cloud.Add(
            Decal({Circle(puff.z, kCorners)}, kWhite, {puff.x, puff.y, z -= 0.02f}).Paint(shade, kWhite));
    }
    return cloud
        .Each([&](Vertex& vertex) {
            // Squeezes what hangs below -0.2 to 40 percent of its depth: -0.34 becomes -0.256,
            // while -0.1 stays. This must precede the turn, which changes y.
            vertex.position.y = std::max(vertex.position.y, mix(vertex.position.y, kFlatBelow, 0.6f));
        })
        .Turn({20, 0, 0});
}

}  // namespace content::models
