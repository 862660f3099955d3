/*
 * Shows the showcase scene in a window until its loop ends; a fatal error, even from opening the
 * window, is logged and returns 1.
 */
#include "app/window_loop.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "showcase/showcase.h"

int main() try {
    engine::SetVerbose(true);
    engine::Window window("Showcase", {540, 960});
    engine::Engine engine({});
    engine::World::Get().Scene().Instantiate(support::BuildShowcase);
    app::RunWindowLoop(window);
} catch (const engine::FatalError& error) {
    engine::LogError("{}", error.what());
    return 1;
}
