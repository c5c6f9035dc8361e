#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class World;

/// What the screen shows of a world now: what the camera sees or a full-screen video, and then the UI.
DrawList compose(const World& world);

/// The things in the world that lie in `view`, back to front.
std::vector<DrawItem> composeScene(const World& world, const Rect& view);

}  // namespace engine
