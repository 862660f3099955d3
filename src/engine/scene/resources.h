#pragma once

#include <map>
#include <string>

#include "engine/base/ambient.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Templates that code finds by a path, where it cannot be handed them.
class Resources : public Ambient<Resources> {
public:
    void Add(std::string path, Prefab prefab) { prefabs_[std::move(path)] = std::move(prefab); }

    /// Null when there is none.
    const Prefab* Load(std::string_view path) const {
        const auto found = prefabs_.find(path);
        return found == prefabs_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Prefab, std::less<>> prefabs_;
};

}  // namespace engine
