/*
 * Connects an SDL window to the engine. PumpEvents empties SDL's queue and sorts each event by
 * type: window events update the measurements or the engine's minimised state, while mouse and
 * finger events become pointer events in screen pixels. Measure keeps the screen size and the
 * scale that these conversions share. The rest answers the device's questions about time, region,
 * vibration and web addresses from the system.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <ctime>

#include "engine/base/log.h"
#include "engine/base/owned.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;

using Kind = PointerEvent::Kind;

}  // namespace

// The swap interval applies to the current context, so window_ has to be initialised before
// hasVerticalSync_, as their order in the class ensures.
Window::Window(const std::string& title, Vec2 size)
    : window_(title, size), hasVerticalSync_(SDL_GL_SetSwapInterval(1) == 0) {
    // A touch must not arrive a second time as a click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off by default; here it may run until KeepScreenAwake is called.
    SDL_EnableScreenSaver();
    // Dates follow the region. Numbers do not, or libraries would misread the ones in files.
    std::setlocale(LC_TIME, "");
    // Size events tell only of later changes, so the first measurement is taken here.
    Measure();
}

bool Window::PumpEvents() {
    // A quit event does not cut the loop short: events queued behind it are still handled, and
    // open_ never becomes true again.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return open_;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // SDL also turns SIGINT and SIGTERM into this.
            open_ = false;
            return;
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event);
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Measure();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Engine::Get().SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Engine::Get().SetMinimised(false);
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only while the left button is held, so hovering pushes nothing.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        Input::Get().Push({Kind::Move, Vec2{event.motion.x, event.motion.y} * pixelsPerPoint_});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release;
        Input::Get().Push({kind, Vec2{event.button.x, event.button.y} * pixelsPerPoint_});
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a touch pad move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // One finger at a time acts as the pointer. Others are ignored until it lifts, and one that
    // was already down then does not take over: only a new touch does.
    if (event.type == SDL_FINGERDOWN && !firstFinger_) firstFinger_ = finger.fingerId;
    if (firstFinger_ != finger.fingerId) return;

    Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press : Kind::Move;
    if (event.type == SDL_FINGERUP) {
        kind = Kind::Release;
        firstFinger_.reset();
    }
    // SDL gives finger positions as shares of the window from 0 to 1, so they are scaled by the
    // screen size and not by pixelsPerPoint_.
    Input::Get().Push({kind, Vec2{finger.x, finger.y} * screenSize, true});
}

void Window::Measure() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window_.Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_.Handle(), &pixels.x, &pixels.y);
    // Both sizes are held to at least 1, which keeps the division below from meeting zero. A
    // window 540 points wide with 1080 pixels gives a scale of 2.
    screenSize = glm::max(pixels, 1);
    pixelsPerPoint_ = screenSize / Vec2{glm::max(points, 1)};
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.Handle());
}

int Window::RefreshRate() const {
    // Zeroed first, so a failed query leaves a rate of 0 and the usual one is returned.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
    return hasVerticalSync_ && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

double Window::LocalTime() const {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    const auto wholeSeconds = static_cast<std::time_t>(now.count());
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // The zone's offset, daylight saving included, is added to the UTC count: two hours east of
    // UTC adds 7200. The fraction of a second is kept.
    return now.count() + local.tm_gmtoff;
}

std::string Window::DecimalSeparator() const {
    // A separate locale object reads the region's separator without changing the process's own
    // number format. The text is copied into a string before that object is freed.
    const locale_t region = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!region) return Device::DecimalSeparator();
    std::string separator = nl_langinfo_l(RADIXCHAR, region);
    freelocale(region);
    return separator;
}

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::Vibrate(float amplitude, float frequency, float seconds) {
    rumble_.Play(amplitude, frequency, seconds);
}

void Window::OpenWebAddress(std::string_view url) {
    // Copied into a string because SDL needs a terminating null, which a string_view does not
    // promise.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

std::string UserDataFolder(const std::string& programName) {
    const Owned<char, SDL_free> path{SDL_GetPrefPath(nullptr, programName.c_str())};
    std::string folder = path ? path.get() : "";
    // SDL ends the path with a separator, which is dropped here; a failed lookup gives an empty
    // string.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace engine
