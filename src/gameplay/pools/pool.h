#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

/// Asks for `size` copies, at least one, of a prefab that adds a `Number` to its object.
struct Pool {
    std::string tag;
    engine::Prefab prefab;
    int size = 1;
};

/// Copies filed by tag and handed out in turn. After the last comes the first again, wherever it is by then.
template <class Copy>
class PoolRings {
public:
    void Add(const std::string& tag, Copy copy) { rings_[tag].copies.push_back(std::move(copy)); }

    /// Null for a tag with no copies.
    Copy* Next(std::string_view tag) {
        const auto found = rings_.find(tag);
        if (found == rings_.end()) return nullptr;
        Ring& ring = found->second;
        return &ring.copies[ring.handedOut++ % ring.copies.size()];
    }

private:
    struct Ring {
        std::vector<Copy> copies;
        std::size_t handedOut = 0;
    };

    std::map<std::string, Ring, std::less<>> rings_;
};

/// Hands out the next model of the tag at a world pose under a parent; or warns, and answers null.
template <class Model>
Model* PlaceNext(PoolRings<engine::Ref<Model>>& rings, std::string_view tag, engine::Vec3 position,
                 engine::Quat rotation, engine::SceneObject* parent) {
    const engine::Ref<Model>* model = rings.Next(tag);
    if (!model) {
        engine::LogWarning("Pool with tag {} doesn't exist.", tag);
        return nullptr;
    }
    engine::SceneObject& object = (*model)->Object();
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetParent(parent);
    return *model;
}
