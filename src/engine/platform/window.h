#pragma once

#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/rumble.h"

union SDL_Event;

namespace engine {

/// The real device: a resizable window with a current OpenGL context, its mouse and its touch screen.
class Window : public Device {
public:
    /// Throws `FatalError` when there is no display or no usable OpenGL.
    Window(const std::string& title, Vec2 size);

    /// Hands what has happened to the engine, which must exist. False once the window was closed or the
    /// process was told to end.
    bool PumpEvents();
    /// Shows what was drawn; where there is vertical sync, this waits for it.
    void Present();
    /// How many frames a second its display shows; 60 when that cannot be known, or there is no vertical
    /// sync.
    int RefreshRate() const;
    /// For once the renderer has warmed up.
    void ReleaseDriverCode() const { window_.ReleaseDriverCode(); }

    double LocalTime() const override;
    std::string DecimalSeparator() const override;
    void KeepScreenAwake() override;
    void Vibrate(float amplitude, float frequency, float seconds) override;

protected:
    void OpenWebAddress(std::string_view url) override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void Measure();

    GlWindow window_;
    Rumble rumble_;
    bool hasVerticalSync_;
    bool open_ = true;
    /// Above 1 on a dense display, where the mouse moves in larger units than pixels.
    Vec2 pixelsPerPoint_{1};
    std::optional<std::int64_t> firstFinger_;
};

/// The folder in which this user's programs keep their data, made if need be; empty when there is none.
std::string UserDataFolder(const std::string& programName);

}  // namespace engine
