#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "platform/pictures/pixels.h"

namespace engine {
class Assets;
class World;
}  // namespace engine

namespace platform {

/// Draws frames as the window would, without a display: for screenshots, contact sheets and the making of videos.
/// Save a frame with `writePng`, or pipe its `data` to an encoder as raw RGBA. Throws if nothing can draw.
class Offscreen {
public:
    /// A `zoom` of 1 gives 1280 x 720 pixels.
    explicit Offscreen(engine::Assets& assets, float zoom = 1);
    ~Offscreen();

    Pixels render(const engine::DrawList& list);
    Pixels render(const engine::World& world);
    /// The list with its readable text where the screen draws it.
    engine::DrawList settled(engine::DrawList list);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
