#pragma once

#include <string_view>

#include "engine/platform/window.h"

namespace app {

/// Logged once the window shows something.
inline constexpr std::string_view kFirstFrameLine = "The first frame is on screen.";

/// Runs the engine's frames and draws them, at the display's rate, until the window is closed.
void RunWindowLoop(engine::Window& window);

}  // namespace app
