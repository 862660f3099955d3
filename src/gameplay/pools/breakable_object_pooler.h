#pragma once

#include <vector>

#include "core/singelton.h"
#include "gameplay/player/number.h"
#include "gameplay/pools/pool.h"

/// The shards that numbers break into: "Red" for a track number, "Blue" for a digit of the runner.
class BreakableObjectPooler : public Singelton<BreakableObjectPooler> {
public:
    std::vector<Pool> pools;

    /// The model comes back shown, for the caller to break. Null for a tag with no pool.
    Number* SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                          engine::SceneObject* parent);

protected:
    void OnCreate() override;

private:
    PoolRings<engine::Ref<Number>> _poolDictionary;
};
