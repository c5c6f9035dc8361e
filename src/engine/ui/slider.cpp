#include "engine/ui/slider.h"

#include "engine/core/world.h"

namespace engine {

void Slider::listFields(Fields& fields) {
    Control::listFields(fields);
    fields("min", min)("max", max)("value", value_)("steps", steps)("onChange", onChange);
    fields("fill", fill)("trail", trail)("handle", handle);
}

void Slider::listNeeds(Needs& needs) {
    needs.that(min < max, "a min below its max");
    listBindingNeeds(needs, onChange, object());
}

void Slider::setValue(float value) {
    const float clamped = std::max(min, std::min(max, value));
    if (std::exchange(value_, clamped) == clamped) return;
    showValue();
    fire(onChange, object(), clamped);
}

void Slider::showValue() {
    if (fill) fill->share = share();
    if (handle) handle->localPosition.x = (share() - 0.5F) * size.x;
}

void Slider::onLateFrame() {
    constexpr float trailSpeed = 0.25F;
    showValue();
    if (trail) trail->share = std::max(share(), trail->share - trailSpeed * world().clock().realFrameTime());
}

void Slider::onHold(Vec2 point) {
    if (size.x > 0) setValue(mix(min, max, point.x / size.x + 0.5F));
}

bool Slider::onMenu(MenuAction action) {
    if (action != MenuAction::Left && action != MenuAction::Right) return false;
    const float step = (max - min) / static_cast<float>(std::max(steps, 1));
    setValue(value_ + (action == MenuAction::Left ? -step : step));
    playSound(pressSound);
    return true;
}

}  // namespace engine
