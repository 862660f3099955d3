/*
 * Builds the ground as meshes that run along +z from their object's origin. A track is cut into
 * equal sections, each with a deck and a pair of sides, while a bridge is one run of planks
 * between two beams. Nearly all of it is drawn through `InSteps`, whose even count of steps lets
 * the pattern of one section carry on into the next.
 */
#include "content/models/track.h"

#include <array>
#include <cmath>

#include "content/models/parts/marker_shapes.h"

namespace content {
using namespace models;
namespace {

/// A long piece is drawn in sections, so that those out of sight cost nothing.
constexpr float kSectionLength = 12;
constexpr float kStripeLength = 0.6f;
/// How far the middle of a band lies ahead of its ends, in bands.
constexpr float kBandRise = 0.7f;
constexpr float kGutterWidth = 0.2f;
constexpr float kGutterPaleness = 0.72f;
constexpr float kWarningWidth = 0.09f;
constexpr float kWarningStripe = 0.19f;
constexpr float kPlankLength = 0.24f;
constexpr float kPlankGap = 0.025f;
const Color kWood = Rgb(0xf7c27e);
const Color kDarkWood = Rgb(0xb97843);

/// Calls `add(from, to, isOdd)` for an even number of equal steps of about `roughStep` that make up the
/// length.
template <class Add>
void InSteps(float length, float roughStep, Add add) {
    // Halving before rounding and doubling after keeps the count even, so a run starts on an even
    // step and ends on an odd one. A length of 10 at 0.6 gives 16 steps of 0.625. Even a very
    // short length gets two.
    const int count = 2 * std::max(1, static_cast<int>(std::lround(length / roughStep / 2)));
    // One step's end and the next one's start come from the same sum, so no crack opens between
    // them. The first `from` is exactly 0, which `Deck` relies on.
    for (int i = 0; i < count; ++i) add(length * i / count, length * (i + 1) / count, i % 2 == 1);
}

/// Draws (x, y) points out along z. Going from left to right, they face up.
Shape Strip(std::initializer_list<Vec2> profile, float from, float to, Color color) {
    Shape strip;
    // Each pair of neighbouring points makes one face, so the profile must not be empty.
    for (const Vec2* point = profile.begin(); point + 1 != profile.end(); ++point) {
        strip.AddFace(
            std::array<Vec3, 4>{{{point[0], from}, {point[0], to}, {point[1], to}, {point[1], from}}}, color);
    }
    return strip;
}

/// Bands that point down the track, and take on some of the edge's colour toward the sides.
Shape Deck(const Palette& palette, float width, float length) {
    const float half = width / 2;
    // On a narrow deck the gutter takes no more than half of each side.
    const float gutter = std::min(kGutterWidth, half / 2);
    Shape deck;
    const auto addBand = [&](float from, float to, bool isOdd) {
        const auto addCorner = [&](float x, float share) {
            // The band starts 0.7 of a step ahead in the middle and not at all at the edge: one
            // from 0.6 to 1.2 starts at 1.02 on the centre line.
            const float start = from + (to - from) * kBandRise * (1 - x / half);
            // Clamping cuts the points off straight at the section's ends. The shade below is
            // worked out from the clamped z, so a cut band keeps the shade it has at that place.
            const float z = std::clamp(start + (to - from) * share, 0.0f, length);
            const float depth = mix(0.45f, 1.0f, Clamp01((z - start) / (to - from)));
            const Color band = isOdd ? mix(palette.track, palette.stripe, depth) : palette.track;
            // Just the outermost corners take the edge's colour, so the tint fades in across the
            // gutter.
            return deck.AddVertex({.position = {x, 0, z},
                                   .color = x < half ? band : band * Lighter(palette.edge, kGutterPaleness)});
        };
        for (const auto& [inner, outer] : {std::pair{0.0f, half - gutter}, {half - gutter, half}}) {
            deck.AddQuad(addCorner(inner, 0), addCorner(inner, 1), addCorner(outer, 1), addCorner(outer, 0));
        }
    };
    InSteps(length, kStripeLength, [&](float from, float to, bool isOdd) {
        // The first band's middle starts ahead of z = 0, which would leave a bare wedge there. An
        // odd band from before the start fills it, and carries on the odd band that ends the
        // section before.
        if (from == 0) addBand(-to, 0, true);
        addBand(from, to, isOdd);
    });
    return deck.AddMirrorImage();
}

/// The right side of a deck whose edge is at x = 0.
Shape Side(const Palette& palette, float length, bool hasRail) {
    if (!hasRail) {
        Shape side;
        // The warning band is painted on the deck, inside the edge and a paint lift above it. The
        // wall below has steps of its own length.
        InSteps(length, kWarningStripe, [&](float from, float to, bool isOdd) {
            side.Add(Strip({{-kWarningWidth, kPaintLift}, {0, kPaintLift}}, from, to, isOdd ? kIron : kGold));
        });
        InSteps(length, kStripeLength, [&](float from, float to, bool) {
            side.Add(Strip({{0, 0}, {0, -kTrackThickness}}, from, to, palette.edge));
        });
        return side;
    }
    constexpr float kCut = 0.022f;
    constexpr float kTop = kRailHeight;
    Shape rail;
    InSteps(length, kStripeLength, [&](float from, float to, bool isOdd) {
        // Goes up the inner face, over the top with its corners cut, and down the outer face to
        // the track's underside, so that the faces look outward.
        rail.Add(Strip({{0, 0},
                        {0, kTop - kCut},
                        {kCut, kTop},
                        {kRailWidth - kCut, kTop},
                        {kRailWidth, kTop - kCut},
                        {kRailWidth, -kTrackThickness}},
                       from, to, Lighter(palette.edge, isOdd ? 0 : 0.3f)));
    });
    const Contour end{{0, -kTrackThickness},
                      {kRailWidth, -kTrackThickness},
                      {kRailWidth, kTop - kCut},
                      {kRailWidth - kCut, kTop},
                      {kCut, kTop},
                      {0, kTop - kCut}};
    // Strips are open at their ends; this closes the one at z = 0.
    return rail.Add(Decal({end}, Darker(palette.edge, 0.12f), Vec3{0}));
}

Shape Sides(const Palette& palette, float width, float length, bool leftRail, bool rightRail) {
    const Contour end = Symmetric({{width / 2, -kTrackThickness}, {width / 2, 0}});
    // The left side is a right side moved out and then mirrored. The right one is added after the
    // scaling, which would otherwise flip it too.
    return Side(palette, length, leftRail)
        .Move(kRight * (width / 2))
        .Scale({-1, 1, 1})
        .Add(Side(palette, length, rightRail).Move(kRight * (width / 2)))
        .Add(Fill({end}).Paint(Darker(palette.edge, 0.35f), palette.edge));
}

Shape Planks(float width, float length) {
    Shape planks;
    InSteps(length, kPlankLength, [&](float from, float to, bool isOdd) {
        planks.Add(Box({width, 0.05f, to - from - kPlankGap})
                       .Each([&](Vertex& vertex) {
                           // Runs before the move, so z is measured from the plank's own middle.
                           // For a step of 0.24 it spans about ±0.11, which shades each plank from
                           // one end to the other.
                           const Color top = Lighter(kWood, (isOdd ? 0.15f : 0.3f) + vertex.position.z);
                           vertex.color = vertex.normal.y > 0 ? top : kDarkWood;
                       })
                       .Move({0, -0.025f, (from + to) / 2}));
    });
    // Its top is at -0.03, inside the planks, so the gaps between them show dark wood and not a
    // hole.
    return planks.Add(Box({width - 0.04f, 0.08f, length}).Paint(kDarkWood).Move({0, -0.07f, length / 2}));
}

Shape Beams(const Palette& palette, float width, float length) {
    return RoundedBox({0.06f, 0.16f, length}, 0.015f)
        .Paint(palette.edge)
        .Move({width / 2 + 0.02f, -0.06f, length / 2})
        .AddMirrorImage();
}

}  // namespace

void DressTrack(SceneObject& object, const Palette& palette, const TrackShape& shape) {
    // Rounding up keeps each section within 12: a length of 30 makes three of 10, and 13 makes two
    // of 6.5. Equal lengths let all sections ask for the same meshes.
    const int sections = static_cast<int>(std::ceil(shape.length / kSectionLength));
    for (int i = 0; i < sections; ++i) {
        const float length = shape.length / sections;
        const Vec3 start = kForward * (length * i);
        AddPart(object, "Deck", MeshOf<Deck>(palette, shape.width, length), Unlit(), start).catchesShadows =
            true;
        AddPart(object, "Sides", MeshOf<Sides>(palette, shape.width, length, shape.leftRail, shape.rightRail),
                Matte(), start);
    }
}

void DressBridge(SceneObject& object, const Palette& palette, float width, float length) {
    AddPart(object, "Planks", MeshOf<Planks>(width, length), Matte()).catchesShadows = true;
    AddPart(object, "Beams", MeshOf<Beams>(palette, width, length), Matte());
}

void DressStartPad(SceneObject& object, const Palette& palette) {
    AddPart(object, "Start pad", MeshOf<StartPad>(palette), Unlit());
}

}  // namespace content
