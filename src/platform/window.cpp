#include "platform/window.h"

#include <stdexcept>
#include <utility>

#include "platform/heap.h"

namespace platform {
namespace {

constexpr int usualRefreshRate = 60;

/// Where there is no display SDL quietly falls back to drivers that show nothing. They count only if asked for.
bool hasDisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return false;
    const std::string_view driver = current;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (asked && asked == driver) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// A full-screen window is given the display's size as well: without a window manager nobody else would do that.
SDL_Rect placeOn(int display, bool fullScreen) {
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_Rect place{centred, centred, static_cast<int>(engine::screenSize.x), static_cast<int>(engine::screenSize.y)};
    if (fullScreen) SDL_GetDisplayBounds(display, &place);
    return place;
}

/// The software renderer is to be lean, and any other one quick.
void tuneForRenderer() {
    const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!renderer || SDL_strcasecmp(renderer, "software") != 0) return reserveHeapInLargePages();
    // SDL would show its frames through OpenGL, whose driver alone takes more memory than the game.
    const std::string_view display = SDL_GetCurrentVideoDriver();
    if (display == "x11" || display == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// It opens hidden, as SDL makes it anew for the renderer.
WindowHandle openWindow(const std::string& title, bool fullScreen) {
    if (!hasDisplay()) {
        throw std::runtime_error(
            "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }
    tuneForRenderer();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const SDL_Rect place = placeOn(0, fullScreen);
    WindowHandle window(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags));
    if (!window) failWithSdlError("Cannot open a window");
    // Otherwise an input method may swallow held keys to offer accents.
    SDL_StopTextInput();
    return window;
}

}  // namespace

Window::Window(const std::string& title, bool fullScreen, const engine::Files& assets, engine::Log& log)
    : window_(openWindow(title, fullScreen)),
      renderer_(window_.get(), SDL_RENDERER_PRESENTVSYNC, assets, log),
      fullScreenIsDue_(fullScreen) {
    SDL_ShowWindow(window_.get());
}

void Window::finishOpening() {
    if (std::exchange(fullScreenIsDue_, false)) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isFullScreen() const {
    return fullScreenIsDue_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreen()) return;
    fullScreenIsDue_ = false;
    const SDL_Rect place = placeOn(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), fullScreen);
    SDL_SetWindowFullscreen(window_.get(), 0);
    resize(place.w, place.h);
    SDL_SetWindowPosition(window_.get(), place.x, place.y);
    if (fullScreen) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::resize(int width, int height) { SDL_SetWindowSize(window_.get(), width, height); }

bool Window::isHidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

engine::Vec2 Window::pointAt(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return pointAtShares(
        {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
}

}  // namespace platform
