/*
 * Makes the copies of each effect once and lends them out in turn by tag.
 */
#include "gameplay/pools/particle_pooler.h"

void ParticlePooler::Init() {
    for (const ParticlePool& pool : pools) {
        for (int i = 0; i < pool.poolSize; ++i) {
            engine::SceneObject& copy = Object().Instantiate(pool.prefab, pool.tag);
            copy.SetActive(true);
            _pp = {.tag = pool.tag, .particle = copy.Require<engine::ParticleSystem>(), .clip = pool.clip};
            // The ring stores a copy, so `_pp` can be refilled for the next entry.
            _poolsDictionary.Add(pool.tag, _pp);
        }
    }
    isInit = true;
}

bool ParticlePooler::GetParticlePool(std::string_view tag, ParticlePool*& particlePool) {
    // Points into the ring's own vector, so it holds only until more is added under that tag.
    particlePool = _poolsDictionary.Next(tag);
    return particlePool != nullptr;
}

void ParticlePooler::Log(std::string_view message) const {
    if (debug) engine::Log("{}", message);
}
