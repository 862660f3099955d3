/*
 * Builds a scene for viewing the game's models together: sky, track, scenery, digits, a glass wall
 * and a block of shards. A button on a canvas sets the shards loose through `Drop`.
 */
#include "showcase/showcase.h"

#include "content/models/digits.h"
#include "content/models/obstacles.h"
#include "content/models/shards.h"
#include "content/models/track.h"
#include "content/theme/buttons.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace support {
namespace {

using namespace content;
using namespace engine;

constexpr float kTrackLength = 30;

void AddWorld(SceneObject& scene) {
    const Palette& palette = PaletteOfLevel(1);
    SceneObject& camera = scene.AddChild("Camera", {0, 2, 0});
    camera.SetLocalRotation(FromEuler({26, 0, 0}));
    PaintSky(camera.Add<Camera>(), palette);

    SceneObject& track = scene.AddChild("Track");
    DressTrack(track, palette, {.length = kTrackLength});
    // Centred half a unit down and halfway along, so its top lies at height 0 and it spans the
    // track from 0 to 30.
    track.Add<BoxCollider>(Vec3{2, 1, kTrackLength}, Vec3{0, -0.5f, kTrackLength / 2});
    DressScenery(scene, palette, kTrackLength, 1);

    for (int digit = 0; digit < 10; ++digit) {
        // Two rows of five: digit 7 is third in the second row, at x = 0 and z = 2.6.
        const Vec3 place{(digit % 5 - 2) * 0.25f, 0, digit < 5 ? 3.2f : 2.6f};
        DressTrackDigit(scene.AddChild("Digit", place), digit).material =
            DigitMaterial(static_cast<DigitLook>(digit % 4));
    }
    DressGlassWall(scene.AddChild("Wall", {0, 0, 6}), 0, 2).text = "250";
}

void Drop(SceneObject& block) {
    for (RigidBody* shard : block.GetAllInChildren<RigidBody>()) {
        // Must come before the impulse, since a kinematic body does not respond to one.
        shard->isKinematic = false;
        shard->AddExplosionImpulse(0.5f, block.Position(), 1, 0);
    }
    Log("Dropped shards");
}

}  // namespace

void BuildShowcase(SceneObject& scene) {
    AddWorld(scene);
    SceneObject& block = scene.AddChild("Block", {0, 1.1f, 4.2f});
    DressRedBlockShards(block);

    const ButtonParts drop =
        AddButton(AddCanvas(scene, "Canvas"), "drop", Bottom(0, 192, 500, 160), {.caption = "DROP"});
    drop.button.onClick.Connect({&block, [&block] { Drop(block); }});
}

}  // namespace support
