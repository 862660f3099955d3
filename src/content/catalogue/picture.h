#pragma once

#include "engine/base/asset_node.h"
#include "engine/base/error.h"
#include "engine/render/sprite.h"

namespace content {

/// The picture that the entry names in a folder of `assets/art`. A missing one is the entry's mistake.
inline engine::Sprite ReadPicture(const engine::AssetNode& entry, const std::string& folder) {
    const std::string name = folder + entry.String();
    try {
        return engine::Sprite(name);
    } catch (const engine::FatalError& error) {
        entry.Fail(error.what());
    }
}

}  // namespace content
