#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/platform/driver_code.h"

struct SDL_Window;

namespace engine {

/// An SDL window whose OpenGL ES 3.0 context is current for as long as it exists. The constructors throw
/// `FatalError` when there is no display or no usable OpenGL.
class GlWindow {
public:
    /// In pixels.
    static constexpr int kSmallestSide = 180;

    /// Only a context, which needs no display, for pictures of about this many pixels.
    explicit GlWindow(Vec2 pictureSize = Vec2{1});
    /// A resizable window on the user's display.
    GlWindow(const std::string& title, Vec2 size);

    SDL_Window* Handle() const { return window_.get(); }
    /// For once the shaders have been built, after which the driver's compiler seldom runs again.
    void ReleaseDriverCode() const { driverCode_.Release(); }

private:
    struct Video {
        /// Null leaves the choice of driver to SDL.
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const char* title, Vec2 size, unsigned flags);

    Video video_;
    DriverCode driverCode_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
};

}  // namespace engine
