#pragma once

#include "engine/core/component.h"

namespace game {

/// Keeps the black screen that covers each change of scene. Others find it by its tag, and show and hide it.
class BlackOverlay : public engine::Kept<BlackOverlay> {};

}  // namespace game
