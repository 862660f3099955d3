#pragma once

#include <vector>

#include "core/events/events.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player/player_number.h"
#include "gameplay/pools/pool.h"

struct SkinSO;

/// The runner's digit models, a pool for each digit, all wearing the equipped skin. It sits beside the
/// `NumberBehaviour`.
class ObjectPooler : public engine::Component {
public:
    std::vector<const SkinSO*> _skinsSO;
    /// Tagged "0" to "9". A pool's size is how often its digit can appear in one number.
    std::vector<Pool> pools;

    /// The model comes back leaning toward +z, and still hidden. Null for a tag with no pool.
    PlayerNumber* SpawnFromPool(std::string_view tag, engine::Vec3 position, engine::Quat rotation,
                                engine::SceneObject* parent);
    /// The material of the last skin with that identity; null when there is none.
    engine::MaterialRef GetSkinMaterialToApply(const SkinIdSO* skinIdSO) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    PlayerNumber& MakeDigit(const Pool& pool);
    void OnSkinEquippedEventReceived(const SkinEquippedEvent& e);

    PoolRings<engine::Ref<PlayerNumber>> _poolDictionary;
    engine::Ref<NumberBehaviour> _numberBehaviour;
    const SkinIdSO* _skinIdSO = nullptr;
    engine::MaterialRef _skinMaterialToApply;
    std::vector<engine::Ref<engine::MeshRenderer>> _playerNumberRenderersList;
};
