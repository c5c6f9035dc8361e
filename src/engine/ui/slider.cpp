/*
 * Turns drags and menu steps into a place from 0 to 1 and the place into a value, then the value
 * back into the share that fill and handle show. Both kinds of input end in `setValue`, which
 * clamps, shows the value and then calls the bindings.
 */
#include "engine/ui/slider.h"

#include "engine/core/world.h"

namespace engine {

namespace {

/// The amplitude goes with the square of the handle's place, so the middle is 12 dB down.
constexpr float decibelsPerDecade = 40;

}  // namespace

void Slider::listFields(Fields& fields) {
    Control::listFields(fields);
    fields("min", min)("max", max)("value", value_)("steps", steps)("decibels", decibels);
    fields("onChange", onChange)("fill", fill)("trail", trail)("handle", handle);
}

void Slider::listNeeds(Needs& needs) {
    needs.that(min < max, "a min below its max");
    listBindingNeeds(needs, onChange, object());
}

void Slider::setValue(float value) {
    const float clamped = std::max(min, std::min(max, value));
    // The new value is stored before the bindings run, so one that sets the same value again ends
    // here instead of going round in circles.
    if (std::exchange(value_, clamped) == clamped) return;
    showValue();
    fire(onChange, object(), clamped);
}

float Slider::share() const {
    if (value_ <= min || max <= min) return 0;
    return std::min(decibels ? std::pow(10.F, (value_ - max) / decibelsPerDecade) : (value_ - min) / (max - min), 1.F);
}

void Slider::slideTo(float place) {
    if (!decibels || place <= 0) return setValue(mix(min, max, place));
    // The inverse of `share`, in tenths of a decibel: a place of 0.5 with a max of 0 gives -12.04,
    // kept as -12. Zero has no logarithm, so it went to `min` above.
    setValue(max + std::round(10 * decibelsPerDecade * std::log10(place)) / 10);
}

void Slider::showValue() {
    if (fill) fill->share = share();
    if (handle) handle->localPosition.x = (share() - 0.5F) * size.x;
}

void Slider::onLateFrame() {
    constexpr float trailSpeed = 0.25F;
    showValue();
    // The trail rises with the fill at once but falls by at most a quarter of the width per
    // second.
    if (trail) trail->share = std::max(share(), trail->share - trailSpeed * world().clock().realFrameTime());
}

void Slider::onHold(Vec2 point) {
    if (size.x > 0) slideTo(point.x / size.x + 0.5F);
}

bool Slider::onMenu(MenuAction action) {
    if (action != MenuAction::Left && action != MenuAction::Right) return false;
    const auto count = static_cast<float>(std::max(steps, 1));
    // It snaps to the nearest step first: with 10 steps, a share of 0.34 counts as 3, and right
    // leads to 0.4.
    slideTo((std::round(share() * count) + (action == MenuAction::Left ? -1.F : 1.F)) / count);
    playSound(pressSound);
    return true;
}

}  // namespace engine
