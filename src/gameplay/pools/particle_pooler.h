#pragma once

#include <vector>

#include "core/singelton.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "gameplay/pools/pool.h"

/// Both the description of a pool of effects and one entry of it.
struct ParticlePool {
    std::string tag;
    int poolSize = 5;
    /// In a description: adds the effect to an object.
    engine::Prefab prefab{};
    /// In an entry: its own copy of the effect.
    engine::Ref<engine::ParticleSystem> particle{};
    engine::AudioClip clip{};
};

/// Particle effects by tag, made when the pooler starts.
class ParticlePooler : public Singelton<ParticlePooler> {
public:
    bool isInit = false;
    bool debug = false;
    std::vector<ParticlePool> pools;

    void Init();
    /// Answers whether the tag has a pool. The caller moves the entry's effect and plays it.
    bool GetParticlePool(std::string_view tag, ParticlePool*& particlePool);
    void Log(std::string_view message) const;

protected:
    void OnStart() override { Init(); }

private:
    PoolRings<ParticlePool> _poolsDictionary;
    /// The entry made last.
    ParticlePool _pp;
};
