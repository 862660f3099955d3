/*
 * Sets up two poolers on children of the scene, one for red and blue digit shards and one for the
 * blue chunks. A shard prefab is a function that dresses the object it is given, adds the blast
 * and then the breakable behaviour.
 */
#include "content/run/effect_pools.h"

#include "content/models/digits.h"
#include "content/models/effects.h"
#include "content/models/shards.h"
#include "content/run/blast.h"
#include "gameplay/breakables/breakable_number.h"
#include "gameplay/pools/breakable_object_pooler.h"
#include "gameplay/pools/particle_pooler.h"

namespace content {
namespace {

/// One for each digit that breaks: enough for a shielded run through a level, and for several revives.
constexpr int kRedShardSets = 24;
constexpr int kBlueShardSets = 20;

constexpr Blast kDigitBlast{.force = 3.6f, .radius = 2, .depth = 0.05f};

engine::Prefab Shards(ShardLook look) {
    // The look is captured by value, because the returned function is run after this call has
    // ended.
    return [look](engine::SceneObject& object) {
        DressDigitShards(object, look);
        // Any look but Red takes the blue colour, so a third look would need a case of its own
        // here.
        AddBlast(object, kDigitBlast,
                 DigitMaterial(look == ShardLook::Red ? DigitLook::Red : DigitLook::Blue)->color, kDigitSize);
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
