#pragma once

#include "platform/graphics/renderer.h"

namespace platform {

/// The game's window. Full screen means the desktop's own mode. Throws if there is no display.
class Window {
public:
    Window(const std::string& title, bool fullScreen, const engine::Files& assets, engine::Log& log);

    Renderer& renderer() { return renderer_; }
    /// Going full screen waits for the window manager, so the first frame is shown before it, at the display's size.
    void finishOpening();

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);
    void resize(int width, int height);
    bool isHidden() const;
    int refreshRate() const;

    // Into screen space, from the window's top left corner.
    engine::Vec2 pointAt(int x, int y) const;
    engine::Vec2 pointAtShares(engine::Vec2 shares) const { return renderer_.toScreenSpace(shares); }

private:
    Subsystem video_{SDL_INIT_VIDEO};
    WindowHandle window_;
    Renderer renderer_;
    bool fullScreenIsDue_;
};

}  // namespace platform
