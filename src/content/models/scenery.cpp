/*
 * Fills both sides of a track with rows of islands, clouds and balloons. `Scatter` picks the
 * places and sizes, and a callback adds and poses each thing. One `Dice` feeds every draw in turn,
 * so adding, removing or reordering a draw changes all that comes after it for the same seed.
 */
#include "content/models/parts/islands.h"
#include "content/models/track.h"
#include "engine/base/random.h"

namespace content {
using namespace models;
namespace {

constexpr float kBefore = 2;
constexpr float kBeyond = 26;

/// A line of things along each side of the track.
struct Row {
    float spacing;
    /// Each thing lies between these two, in distance from the track's middle, height and size.
    Vec3 least;
    Vec3 most;
};

const Row kNearIslands{5.5f, {2.5f, -2.3f, 0.8f}, {3.3f, -1.3f, 1.05f}};
const Row kFarIslands{9, {5.6f, -2.4f, 1.2f}, {7.6f, 0.2f, 1.6f}};
const Row kLowClouds{5, {1.8f, -5.5f, 0.9f}, {5.5f, -3.8f, 1.5f}};
const Row kHighClouds{11, {3.6f, 1.7f, 0.9f}, {7, 2.9f, 1.4f}};
const Row kBalloons{26, {2.7f, 0.3f, 0.8f}, {3.8f, 1.2f, 1}};

/// `place(position, size)` adds one thing.
template <class Place>
void Scatter(const Row& row, float length, Dice& dice, Place place) {
    for (const float side : {-1.0f, 1.0f}) {
        // The right side starts half a spacing later, so that the two sides do not pair up. At a
        // spacing of 5.5 the left has -2, 3.5 and so on, the right 0.75, 6.25.
        for (float z = -kBefore + (side > 0 ? row.spacing / 2 : 0); z < length + kBeyond; z += row.spacing) {
            Vec3 drawn;
            for (int i = 0; i < 3; ++i) drawn[i] = dice.Range(row.least[i], row.most[i]);
            // The shift is at most a fifth of the spacing either way, so neighbours in a row stay
            // at least 0.6 of it apart.
            place(Vec3{side * drawn.x, drawn.y, z + dice.Range(-0.2f, 0.2f) * row.spacing}, drawn.z);
        }
    }
}

void Pose(MeshRenderer& thing, float size, float degrees, float bob) {
    thing.Object().SetLocalScale(Vec3{size});
    thing.Object().SetLocalRotation(FromEuler(kUp * degrees));
    thing.motion = {.bobHeight = bob, .bobsPerSecond = 0.15f};
}

}  // namespace

void DressScenery(SceneObject& object, const Palette& palette, float length, unsigned seed) {
    Dice dice(seed);
    int variant = dice.Range(0, kIslandVariants);
    for (const Row& row : {kNearIslands, kFarIslands}) {
        Scatter(row, length, dice, [&](Vec3 position, float size) {
            // Steps on from the last island instead of drawing afresh, so that islands in
            // succession differ unless the step is a multiple of the variant count. The value
            // carries over from the near row to the far one.
            variant = (variant + dice.Range(1, 3)) % kIslandVariants;
            Pose(AddPart(object, "Island", MeshOf<Island>(palette, variant), Matte(), position), size,
                 dice.Range(-35.0f, 35.0f), 0.05f);
        });
    }
    for (const Row& row : {kLowClouds, kHighClouds}) {
        Scatter(row, length, dice, [&](Vec3 position, float size) {
            Pose(AddPart(object, "Cloud", MeshOf<Cloud>(palette), Unlit(), position), size,
                 dice.Range(-20.0f, 20.0f), 0.1f);
        });
    }
    Scatter(kBalloons, length, dice, [&](Vec3 position, float size) {
        Pose(AddPart(object, "Balloon", MeshOf<Balloon>(palette), Matte(), position), size, 0, 0.2f);
    });
}

}  // namespace content
