#pragma once

#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/flow/state/front_end.h"

namespace game {

/// Keeps the black screen that covers each change of scene. Others find it by its tag, and show and hide it.
class BlackOverlay : public engine::Kept<BlackOverlay> {
public:
    /// The main menu keeps it up, so that the next scene finds it; there it must not hide the title's street.
    void onLateFrame() override { sibling<engine::Canvas>().setEnabled(world().sceneIndex() != menuScene); }
};

}  // namespace game
