#pragma once

#include "engine/platform/window.h"

namespace app {

/// Runs the engine's frames and draws them, at the display's rate, until the window is closed.
void RunWindowLoop(engine::Window& window);

}  // namespace app
