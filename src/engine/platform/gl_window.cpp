#include "engine/platform/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/format.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's connection to the desktop loses a block in the D-Bus library, which no call of ours can free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// The sanitizer's runtime takes a thread-local block that begins 16 bytes into a page for one of a C library
// long gone, and reads its bounds from the 16 bytes before it. Where the allocator happens to place one of
// the driver's blocks so, which depends on how many threads the driver started, the leak check scans a
// nonsense range and faults. The C library takes these blocks from the allocator, so the leak check still
// scans them without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

constexpr const char* kOffScreenDriver = "offscreen";

/// With no display, SDL falls back on a driver that nobody can see.
bool FellBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == kOffScreenDriver || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Looking for a Wayland display where none can be makes its library print a complaint of its own.
const char* DriversToTry() {
    const bool mayHaveWayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    return mayHaveWayland || SDL_GetHint(SDL_HINT_VIDEODRIVER) ? nullptr : "x11,kmsdrm,offscreen";
}

/// What to do about it: name the display that was asked for, or ask for one.
std::string NoDisplayAdvice() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* display = SDL_getenv(variable);
        if (display && *display) return Format("nothing answers at {}={}", variable, display);
    }
    return "set DISPLAY or WAYLAND_DISPLAY";
}

/// The software driver starts a raster thread for every core it may run on. Past a few for a window of this
/// game's size, each one adds more processor time than it takes off a frame, since each reads the picture
/// into a cache of its own: on 8 cores, 4 threads drew a frame in 4 ms for 14 ms of processor time, and 8 in
/// 3 ms for 16.5 ms. One for so many pixels keeps a frame well inside its period. A choice of the user's
/// holds.
void ChooseRasterThreads(Vec2 size) {
    constexpr double kPixelsPerThread = 1 << 17;
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
    const int wanted = static_cast<int>(std::ceil(double{size.x} * size.y / kPixelsPerThread));
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(wanted, 1, std::max(cores, 1))).c_str(), 0);
}

/// The software driver takes a few megabytes in small blocks for each frame it draws, and gives them all back
/// at its end. By default the allocator then hands the heap's free top back to the system, and the next frame
/// takes the same pages again, one fault at a time: some 30,000 faults a second on the start screen. Holding
/// on to that much leaves the peak where it is, for the pages were taken anyway.
void KeepFreedFrameBlocks() {
    constexpr int kKeptFreeTop = 64 << 20;
    // Setting one threshold fixes the other, which would otherwise rise with the largest block freed, so it
    // is set too, to the most that it would rise to.
    constexpr int kLeastMapped = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
    mallopt(M_MMAP_THRESHOLD, kLeastMapped);
}

/// Both before the driver is loaded, which opening the window does.
void PrepareSoftwareDriver(Vec2 pictureSize) {
    ChooseRasterThreads(pictureSize);
    KeepFreedFrameBlocks();
}

/// The leak checker takes what a driver keeps in its statics for lost, once the driver has been unloaded.
[[maybe_unused]] void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto list = [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<decltype(paths)*>(found)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::Video::Video(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int failure = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failure) throw FatalError(Format("There is no display to open a window on: {}.", SDL_GetError()));
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Vec2 pictureSize) : video_(kOffScreenDriver) {
    PrepareSoftwareDriver(pictureSize);
    Open("", Vec2{1}, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(const std::string& title, Vec2 size) : video_(DriversToTry()) {
    if (FellBackOffScreen()) {
        throw FatalError(Format("There is no display to open a window on: {}.", NoDisplayAdvice()));
    }
    PrepareSoftwareDriver(size);
    Open(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Handle(), kSmallestSide, kSmallestSide);
}

void GlWindow::Open(const char* title, Vec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer brings its own.

    const int centred = SDL_WINDOWPOS_CENTERED;
    window_ = {SDL_CreateWindow(title, centred, centred, size.x, size.y, flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (window_) context_ = {SDL_GL_CreateContext(Handle()), SDL_GL_DeleteContext};
    if (!context_) throw FatalError(Format("OpenGL ES 3.0 is not available: {}.", SDL_GetError()));
    driverCode_.Release();  // What loading the driver ran.
#ifdef __SANITIZE_ADDRESS__
    KeepLibrariesLoaded();
#endif
}

}  // namespace engine
