/*
 * Breaks a box into shards and hangs them on an object ready to fly apart. `BreakBox` makes the
 * shared data, a mesh and a hull for each shard, and `AddPieces` turns it into children with
 * bodies. The children's renderers and colliders are handed back so that the caller can switch
 * them together.
 */
#include "content/models/parts/broken.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers.h"

namespace content::models {
namespace {

// A fixed seed makes the same box break the same way each time.
constexpr unsigned kSeed = 7;
constexpr float kMostShade = 0.16f;
constexpr float kBounciness = 0.3f;
/// A colour above 1 outshines the material's.
const Color kGlint{1.5f, 1.15f, 2, 0.8f};
const Color kBrokenEdge{2.2f, 2, 2.4f, 1.1f};

void LightUpEdge(Vertex& vertex) {
    // Picks out faces that do not look along z, the broken sides, and leaves front and back as
    // painted.
    if (std::abs(vertex.normal.z) < 0.9f) vertex.color = kBrokenEdge;
}

}  // namespace

std::vector<Piece> BreakBox(Vec3 size, glm::ivec3 counts, float fill, Stuff stuff) {
    Dice dice(kSeed);
    std::vector<Piece> pieces;
    for (Shard& shard : Shatter(size, counts, kSeed)) {
        // The hull's corners shrink with the mesh, so what collides matches what is seen.
        for (Vec3& corner : shard.corners) corner *= fill;
        shard.shape.Scale(fill).Paint(Darker(kWhite, dice.Range(0.0f, kMostShade)));
        if (stuff == Stuff::Glass) shard.shape.Paint(kWhite, kGlint).Each(LightUpEdge);
        // Each takes the colour that a skin has at its place.
        const Vec2 uv{0.5f + shard.center.x / size.x, 0.5f - shard.center.y / size.y};
        // One uv for the whole shard gives it a single colour. A shard at the box's middle reads
        // (0.5, 0.5), and higher ones read a smaller v.
        shard.shape.Each([uv](Vertex& vertex) { vertex.uv = uv; });
        // Centres are measured from the box's middle, so half the height is added to stand it on
        // the origin.
        pieces.push_back({shard.center + kUp * (size.y / 2), shard.shape.Finish(),
                          std::make_shared<const std::vector<Vec3>>(std::move(shard.corners))});
    }
    return pieces;
}

std::vector<Ref<Component>> AddPieces(SceneObject& object, const std::vector<Piece>& pieces,
                                      const MaterialRef& material, bool switchedOn) {
    std::vector<Ref<Component>> parts;
    for (const Piece& piece : pieces) {
        const auto build = [&](SceneObject& shard) {
            shard.layer = layers::kShards;
            shard.SetLocalPosition(piece.center);
            RigidBody& body = shard.Add<RigidBody>();
            // Kinematic bodies stay put, so the shards hold their places until something frees
            // them.
            body.isKinematic = true;
            body.bounciness = kBounciness;
            MeshRenderer& renderer = shard.Add<MeshRenderer>(piece.mesh, material);
            for (Component* part :
                 std::initializer_list<Component*>{&renderer, &shard.Add<ConvexCollider>(piece.hull)}) {
                part->SetEnabled(switchedOn);
                parts.emplace_back(part);
            }
        };
        object.Instantiate(build, "Shard");
    }
    return parts;
}

}  // namespace content::models
