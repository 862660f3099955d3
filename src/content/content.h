#pragma once

#include <string>

#include "content/boot/settings.h"
#include "content/catalogue/catalogue.h"
#include "content/levels/levels.h"
#include "content/screens/upgrade_table.h"

namespace content {

/// Loads and checks the assets, registers the three scenes with the world, and asks for the boot scene.
/// Throws `FatalError` over a mistake in an asset. It outlives the scenes that it builds.
class Content {
public:
    struct Options {
        /// The path of a level list to play in place of the game's own.
        std::string levelList;
    };

    explicit Content(const Options& options);

private:
    Settings settings_;
    Catalogue catalogue_;
    Levels levels_;
    UpgradeTable upgrades_;
};

}  // namespace content
