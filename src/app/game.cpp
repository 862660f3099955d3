#include "app/game.h"

namespace app {

Game::Game(const Settings& settings)
    : engine_({settings.dataFolder, settings.seed}),
      services_(settings.dataFolder),
      content_(settings.content) {}

Game::~Game() {
    engine_.CloseWorld();  // The scenes still use the services and the assets as they go.
}

}  // namespace app
