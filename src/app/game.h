#pragma once

#include <cstdint>
#include <string>

#include "content/content.h"
#include "engine/engine.h"
#include "services/local/local_services.h"

namespace app {

/// The whole game, short of a device and a renderer. Its first frame loads the boot scene.
class Game {
public:
    struct Settings {
        std::string dataFolder;
        std::uint64_t seed = 1;
        content::Content::Options content;
    };

    /// Throws `FatalError` over a mistake in an asset.
    explicit Game(const Settings& settings);
    ~Game();

private:
    engine::Engine engine_;
    services::LocalServices services_;
    content::Content content_;
};

}  // namespace app
