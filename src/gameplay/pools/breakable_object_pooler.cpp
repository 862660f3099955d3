/*
 * Builds the shard models at creation, then places and shows the next one on each request.
 */
#include "gameplay/pools/breakable_object_pooler.h"

void BreakableObjectPooler::OnCreate() {
    Singelton::OnCreate();
    for (const Pool& pool : pools) {
        for (int i = 0; i < pool.size; ++i)
            _poolDictionary.Add(pool.tag, Object().Instantiate(pool.prefab, pool.tag).Require<Number>());
    }
}

Number* BreakableObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position,
                                             engine::Quat rotation, engine::SceneObject* parent) {
    // With a pool of 3, the fourth request takes the first model back, even if it is still on
    // show.
    Number* model = PlaceNext(_poolDictionary, tag, position, rotation, parent);
    if (model) model->Show();
    return model;
}
