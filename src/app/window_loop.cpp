#include "app/window_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using Seconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

/// Often enough for notifications to arrive, and for a restored window to answer at once.
constexpr Seconds kMinimisedFrame{0.1f};
/// A frame that took this share of its period was held by the vertical sync; a sleep would miss the next one.
constexpr float kSyncedShare = 0.9f;

void WaitOutFrame(SteadyClock::time_point start, Seconds period) {
    const Seconds spent = SteadyClock::now() - start;
    if (spent < period * kSyncedShare) std::this_thread::sleep_for(period - spent);
}

/// The watchdog times the drawing, but not the swap, which a hidden window may hold up for any length of
/// time.
void Watched(engine::Renderer& renderer, void (engine::Renderer::*work)()) {
    const engine::Engine::Busy busy;
    (renderer.*work)();
}

}  // namespace

void RunWindowLoop(engine::Window& window) {
    engine::Engine& engine = engine::Engine::Get();
    engine::Renderer renderer;
    bool warm = false;
    SteadyClock::time_point frameStart = SteadyClock::now();
    while (window.PumpEvents()) {
        const SteadyClock::time_point previousStart = std::exchange(frameStart, SteadyClock::now());
        engine.Frame(Seconds{frameStart - previousStart}.count());
        if (engine.IsMinimised()) {
            WaitOutFrame(frameStart, kMinimisedFrame);
            continue;
        }
        Watched(renderer, &engine::Renderer::Draw);
        window.Present();
        if (!std::exchange(warm, true)) {  // What the first frame can do without.
            engine::Log("{}", kFirstFrameLine);
            Watched(renderer, &engine::Renderer::WarmUp);
            window.ReleaseDriverCode();
            engine::Audio::Get().OpenDevice();
        }
        WaitOutFrame(frameStart, Seconds{1.0f / window.RefreshRate()});
    }
}

}  // namespace app
