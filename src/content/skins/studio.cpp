/*
 * Builds a small stage apart from the rest of the scene, where a camera of its own films the
 * skin's model on a pedestal before a sunburst. The holder and the camera are returned switched
 * off, and whoever opens the preview must switch on both. What is to be seen there must be on the
 * `kPreviews` layer, the only one this camera draws.
 */
#include "content/skins/studio.h"

#include "content/models/skin_preview.h"
#include "engine/mesh/shape.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/layers.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

const Vec3 kPlace{0, -200, 0};
const Vec3 kLookAt{0, -0.62f, 0};
// With a field of view of 30 degrees, the view at this distance is 2 * 9 * tan(15°) = 4.82 units
// high. A canvas 1920 high thus has about 398 units to one of the studio, which is
// `kUnitsPerStudioUnit` in side_by_side.cpp; a change to the distance or the angle must be carried
// over there.
constexpr float kCameraDistance = 9;
constexpr float kCameraPitch = 15;
constexpr float kFieldOfView = 30;

constexpr int kRays = 14;
constexpr float kRayLength = 3.4f;
constexpr float kHaloRadius = 2;

/// Long wedges over a halo, which sets off the model's dark sides. Both face the camera and fade outward.
engine::MeshRef Sunburst() {
    engine::Shape shape;
    // Rim corners have alpha 0 and the hub does not, which makes the fade. `ray` may be a
    // fraction: one step is 360 / 14 = 25.7 degrees.
    const auto rim = [&](float ray, float length) {
        const Vec3 direction = engine::FromEuler({0, 0, 360 * ray / kRays}) * engine::kUp;
        return shape.AddVertex({.position = direction * length, .color = {1, 1, 1, 0}});
    };
    const auto hub = shape.AddVertex({});
    for (float ray = 0; ray < kRays; ++ray) {
        // A wedge fills the first half of its step and leaves the other half open, while the
        // halo's triangle below fills the whole step and closes the circle. The further corner
        // comes first in both; swapping the two would turn the triangle's front away.
        shape.AddTriangle(hub, rim(ray + 0.5f, kRayLength), rim(ray, kRayLength));
        shape.AddTriangle(hub, rim(ray + 1, kHaloRadius), rim(ray, kHaloRadius));
    }
    return shape.Finish();
}

void AddSunburst(SceneObject& holder) {
    // Built on the first call and shared by later ones, whereas the material is new each time.
    static const engine::MeshRef mesh = Sunburst();
    SceneObject& rays = holder.AddChild("Sunburst", {0, 0.1f, 1.6f});
    rays.layer = layers::kPreviews;
    const auto haze =
        std::make_shared<engine::Material>(engine::Material{.color = {1, 1, 1, 0.5f}, .lit = false});
    rays.Add<engine::MeshRenderer>(mesh, haze).motion.spin = {0, 0, -8};
}

SceneObject& AddCamera(SceneObject& studio) {
    const engine::Quat pitch = engine::FromEuler({kCameraPitch, 0, 0});
    // Steps back from the point looked at along the line of sight, so that point stays in the
    // middle of the view whatever the pitch or distance.
    SceneObject& object =
        studio.AddChild("StudioCamera", kLookAt - pitch * engine::kForward * kCameraDistance);
    object.SetLocalRotation(pitch);
    auto& camera = object.Add<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearDistance = 1;
    camera.layers = 1u << layers::kPreviews;
    camera.skyTop = engine::Rgb(0x5540dc);
    camera.skyBottom = engine::Rgb(0x8fd0ff);
    object.SetActive(false);
    return object;
}

}  // namespace

Studio AddStudio(SceneObject& scene) {
    SceneObject& studio = scene.AddChild("Studio", kPlace);
    SceneObject& holder = studio.AddChild("Previews");
    holder.layer = layers::kPreviews;
    DressPedestal(holder);
    AddSunburst(holder);
    holder.SetActive(false);
    return {holder, AddCamera(studio)};
}

}  // namespace content
