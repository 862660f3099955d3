/*
 * Holds the small helpers that the models share: tints, common materials, child objects for meshes
 * and labels, and flat figures. The figure builders work in the upright plane, and GroundPaint
 * then lays its figure down.
 */
#include "content/models/parts/kit.h"

namespace content::models {
namespace {

/// Shade is cool rather than grey.
const Vec3 kDeepestShade{0.05f, 0.03f, 0.22f};

}  // namespace

Color Darker(Color color, float share) {
    return {mix(Vec3{color}, kDeepestShade, share), color.a};
}

Color Lighter(Color color, float share) {
    return {mix(Vec3{color}, Vec3{1}, share), color.a};
}

MaterialRef MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

// Made on the first call and then handed to every caller, so it is const. Glossy and Unlit work
// alike.
MaterialRef Matte() {
    static const MaterialRef material = MakeMaterial({.gloss = 0});
    return material;
}

MaterialRef Glossy() {
    static const MaterialRef material = MakeMaterial({.gloss = 0.5f});
    return material;
}

MaterialRef Unlit() {
    static const MaterialRef material = MakeMaterial({.lit = false});
    return material;
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshRef mesh, MaterialRef material,
                      Vec3 position) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    // The layer is copied once here, so set the parent's layer before adding parts.
    part.layer = parent.layer;
    return part.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Label3D& AddLabel(SceneObject& parent, Vec3 position, float height, float maxWidth, Color outline) {
    Label3D& label = parent.AddChild("Label", position).Add<Label3D>();
    label.height = height;
    label.maxWidth = maxWidth;
    label.outlineColor = outline;
    return label;
}

Shape Plate(const Outline& outline, float depth, float bevel, Color color) {
    return Extrude(outline, {.depth = depth,
                             .bevel = bevel,
                             .hasBack = false,
                             .faceColor = color,
                             .wallColor = Darker(color, 0.2f)});
}

Shape Decal(const Outline& outline, Color color, Vec3 position) {
    return Fill(outline).Paint(color).Move(position);
}

Shape GroundPaint(const Outline& outline, Color color, int coat) {
    // Turning comes first, so that the lift points up. Coat 2 lies at 0.002, above coat 1 at
    // 0.001.
    return Fill(outline).Paint(color).Turn({90, 0, 0}).Move(kUp * (kPaintLift * coat));
}

}  // namespace content::models
