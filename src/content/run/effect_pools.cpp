#include "content/run/effect_pools.h"

#include "content/models/effects.h"
#include "content/models/shards.h"
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/pools/particle_pooler.h"

namespace content {
namespace {

/// One for each digit that breaks: enough for a shielded run through a level, and for several revives.
constexpr int kRedShardSets = 24;
constexpr int kBlueShardSets = 20;

constexpr float kBlastForce = 3;
constexpr float kBlastRadius = 2;
/// Small against a digit, so that its shards fan out instead of rising in a column.
constexpr float kBlastDepth = 0.04f;

engine::Prefab Shards(ShardLook look) {
    return [look](engine::SceneObject& object) {
        DressDigitShards(object, look);
        auto& breaker = object.Add<MeshBreaker>();
        breaker.explosionForce = kBlastForce;
        breaker.explosionRadius = kBlastRadius;
        breaker.upwardsModifier = kBlastDepth;
        object.Add<BreakableNumber>();
    };
}

}  // namespace

void AddEffectPools(engine::SceneObject& scene) {
    auto& shards = scene.AddChild("Shard Pools").Add<BreakableObjectPooler>();
    shards.dontDestroyOnLoad = false;
    shards.pools = {{"Red", Shards(ShardLook::Red), kRedShardSets},
                    {"Blue", Shards(ShardLook::Blue), kBlueShardSets}};

    auto& particles = scene.AddChild("Particle Pools").Add<ParticlePooler>();
    particles.dontDestroyOnLoad = false;
    particles.pools = {{.tag = "chunk_blue", .prefab = AddBlueChunks}};
}

}  // namespace content
