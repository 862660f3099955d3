#pragma once

#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/asset_node.h"

namespace content {

/// The keys, identifiers and links of `assets/settings`, checked on load.
class Settings : public engine::Ambient<Settings> {
public:
    /// Another game of ours.
    struct Promotion {
        std::string name;
        std::string icon;
        std::string url;
    };

    Settings();

    std::string storePage;
    std::vector<Promotion> promotions;
    std::string attributionAppKey;
    std::string secondNetworkAppId;
    /// What `BuildAdManager` takes.
    engine::AssetNode ads;
};

}  // namespace content
