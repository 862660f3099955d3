#pragma once

#include <string>

namespace bench {

/// Processor-seconds a second of the game's own program while a player looks at a screen and touches nothing.
struct StillScreens {
    double start = 0;
    double levelWon = 0;
};

/// Starts the game at the path in a window, as a new player, and measures its start screen once it has faded
/// in. Then it starts the run with the mouse, lets the runner win the first level on its own, and measures
/// the screen that follows once it is complete. Needs `xdotool`. Throws `FatalError` when a screen never
/// shows.
StillScreens TimeStillScreens(const std::string& game);

}  // namespace bench
