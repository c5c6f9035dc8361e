/*
 * Decides from the knob's distance whether fighter 1 runs, and moves that same knob for held
 * directions. Keys, pads and fingers therefore all go through the one test in `uicol`.
 */
#include "game/fighters/hud/run_zone.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/touch_controls.h"

namespace game {

void uicol::onFrame() {
    // The edge itself still counts as walking: 70 against a radius of 70 gives false.
    if (knob) canrun = engine::distance(object(), *knob) > radius;
}

void KnobDriver::listNeeds(engine::Needs& needs) { needs.sibling<engine::ScreenStick>("ScreenStick"); }

void KnobDriver::onFrame() {
    const auto stick = sibling<engine::ScreenStick>();
    if (!stick || !stick->knob || stick->isHeld()) return;
    const engine::PlayerInput& player = world().input().player(stick->player);
    const float reach = player.held(engine::Action::Run) ? stick->radius : stick->fullTilt;
    stick->knob->localPosition = player.direction().unit() * reach;
}

}  // namespace game
