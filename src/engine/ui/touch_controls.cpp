/*
 * Passes touches on to the input system as button states and stick tilts. `onHold` repeats the
 * state in each frame of a touch, and letting go ends it: a button is set up again, and a stick
 * gets a hold at its centre.
 */
#include "engine/ui/touch_controls.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

void ScreenButton::listFields(Fields& fields) {
    Control::listFields(fields);
    fields("player", player)("action", action, actionNames)("button", button);
    fields("whileHeld", whileHeld)("onRelease", onRelease);
}

void ScreenButton::listNeeds(Needs& needs) {
    listBindingNeeds(needs, whileHeld, object());
    listBindingNeeds(needs, onRelease, object());
}

void ScreenButton::restyle(Look& look) const {
    if (isHeld()) look.transform = look.transform * Transform::of({}, 0, {0.88F, 0.88F});
}

void ScreenButton::onHold(Vec2 /*point*/) {
    setDown(true);
    fire(whileHeld, object());
}

void ScreenButton::onLetGo(bool /*clicked*/) {
    setDown(false);
    fire(onRelease, object());
}

void ScreenButton::setDown(bool down) {
    // `Action::Count` stands for no action. An action and a virtual button can both be set, and
    // then both go down.
    if (action != Action::Count) world().input().player(player).setScreenButton(action, down);
    if (!button.empty()) world().input().setScreenButton(button, down);
}

void ScreenStick::listFields(Fields& fields) {
    Control::listFields(fields);
    fields("player", player)("radius", radius)("fullTilt", fullTilt)("deadZone", deadZone)("knob", knob);
}

void ScreenStick::onHold(Vec2 point) {
    const float reach = point.length();
    if (knob) knob->localPosition = point.unit() * std::min(reach, radius);
    // Dividing by at least `fullTilt` keeps the tilt's length within 1: with the defaults, 30 to
    // the right gives 0.67, and 90 gives 1.
    Vec2 tilt = reach <= deadZone ? Vec2{} : point / std::max(reach, fullTilt);
    // A thumb never pushes quite straight, so a small share across the main direction counts as none.
    constexpr float wobble = 0.25F;
    // A tilt of (0.8, 0.1) becomes (0.8, 0), as 0.1 is below 0.2. The second test cannot then
    // clear x too, because nothing is less than 0.
    if (std::abs(tilt.y) < wobble * std::abs(tilt.x)) tilt.y = 0;
    if (std::abs(tilt.x) < wobble * std::abs(tilt.y)) tilt.x = 0;
    world().input().player(player).setScreenStick(tilt);
}

}  // namespace engine
