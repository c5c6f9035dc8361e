#pragma once

#include "engine/input/devices.h"
#include "platform/window.h"

namespace platform {

/// Passes on an event of the keyboard, the mouse or the touch screen; any other is ignored.
void handleKeysAndPointers(const SDL_Event& event, const Window& window, engine::Devices& devices);

}  // namespace platform
