#pragma once

#include <map>
#include <tuple>

#include "engine/mesh/extrusion.h"
#include "engine/mesh/solids.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

/// What every model is made with.
namespace content::models {

using namespace engine;

inline const Color kInk = Rgb(0x252a5e);
inline const Color kBlue = Rgb(0x1c9bff);
inline const Color kRed = Rgb(0xff3347);
inline const Color kGreen = Rgb(0x2fd03c);
inline const Color kGold = Rgb(0xffc21a);
inline const Color kOrange = Rgb(0xff8f1f);
inline const Color kPurple = Rgb(0x9550ff);
inline const Color kSteel = Rgb(0xdfe8f7);
inline const Color kIron = Rgb(0x4d5687);

/// How far paint lies above the ground, or above other paint, so that neither flickers through the other.
inline constexpr float kPaintLift = 0.001f;

Color Darker(Color color, float share);
Color Lighter(Color color, float share);

/// The answer of `Make(arguments...)`, worked out once in a process.
template <auto Make, class... Arguments>
const auto& Once(const Arguments&... arguments) {
    static std::map<std::tuple<Arguments...>, decltype(Make(arguments...))> made;
    auto found = made.find({arguments...});
    if (found == made.end())
        found = made.emplace(std::tuple<Arguments...>{arguments...}, Make(arguments...)).first;
    return found->second;
}

template <auto Build, class... Arguments>
MeshRef Finished(const Arguments&... arguments) {
    return Build(arguments...).Finish();
}

/// The mesh of the shape `Build(arguments...)`. All who ask alike share it, and so are drawn together.
template <auto Build, class... Arguments>
MeshRef MeshOf(const Arguments&... arguments) {
    return Once<Finished<Build, Arguments...>>(arguments...);
}

MaterialRef MakeMaterial(Material material);
/// White materials, for shapes that bring their own colours.
MaterialRef Matte();
MaterialRef Glossy();
MaterialRef Unlit();

/// A child on its parent's layer that shows the mesh.
MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshRef mesh, MaterialRef material,
                      Vec3 position = Vec3{0});

/// A child with white, outlined text.
Label3D& AddLabel(SceneObject& parent, Vec3 position, float height, float maxWidth, Color outline);

/// A slab with rounded edges and darker walls, which faces the runner and has no back.
Shape Plate(const Outline& outline, float depth, float bevel, Color color);
/// A flat figure that faces the runner.
Shape Decal(const Outline& outline, Color color, Vec3 position);
/// A flat figure on the ground, its top pointing down the track, in that coat of paint from 1.
Shape GroundPaint(const Outline& outline, Color color, int coat = 1);

}  // namespace content::models
