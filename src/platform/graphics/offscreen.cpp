/*
 * Draws frames into a hidden window through the ordinary renderer and reads the pixels back. The
 * constructor chooses SDL's offscreen driver before it builds the parts, since starting the video
 * subsystem is what reads that choice. A world is first composed into a draw list and then takes
 * the same path as a list.
 */
#include "platform/graphics/offscreen.h"

#include "engine/data/assets.h"
#include "engine/render/compose.h"
#include "platform/graphics/renderer.h"

namespace platform {
namespace {

WindowHandle createWindow(engine::Vec2 size) {
    WindowHandle window(
        SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_HIDDEN));
    if (!window) failWithSdlError("Cannot draw offscreen");
    return window;
}

}  // namespace

struct Offscreen::Parts {
    Parts(engine::Assets& assets, float zoom)
        : window(createWindow(engine::screenSize * zoom)), renderer(window.get(), 0, assets.files(), assets.log()) {}

    // Declared first so that video starts before the window and renderer are made and stops after
    // they are gone.
    Subsystem video{SDL_INIT_VIDEO};
    WindowHandle window;
    Renderer renderer;
};

Offscreen::Offscreen(engine::Assets& assets, float zoom) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    parts_ = std::make_unique<Parts>(assets, zoom);
}

Offscreen::~Offscreen() = default;

Pixels Offscreen::render(const engine::DrawList& list) {
    parts_->renderer.draw(list);
    return parts_->renderer.readBack();
}

engine::DrawList Offscreen::settled(engine::DrawList list) { return parts_->renderer.settled(std::move(list)); }

Pixels Offscreen::render(const engine::World& world) { return render(engine::compose(world)); }

}  // namespace platform
