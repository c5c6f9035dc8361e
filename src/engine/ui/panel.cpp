/*
 * Moves a presence between 0 and 1 in each late frame and turns it into an offset and a fade.
 */
#include "engine/ui/panel.h"

#include "engine/core/world.h"

namespace engine {

void Panel::show() {
    object().show();
    leaving_ = false;
}

void Panel::showAtOnce() {
    show();
    presence_ = 1;
}

void Panel::onLateFrame() {
    const float step = seconds > 0 ? world().clock().realFrameTime() / seconds : 1;
    presence_ = std::clamp(presence_ + (leaving_ ? -step : step), 0.F, 1.F);
    if (leaving_ && presence_ == 0) hideAtOnce();
}

void Panel::restyle(Look& look) const {
    // The square slows the arrival: at a presence of 0.5 only a quarter of the slide is left, and
    // the alpha is already at 75%.
    const float away = (1 - presence_) * (1 - presence_);
    look.transform.origin += slide * away;
    look.tint.a *= 1 - away;
}

}  // namespace engine
