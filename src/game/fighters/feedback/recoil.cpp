#include "game/fighters/feedback/recoil.h"

#include "engine/camera/view.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

// The clips of a fall touch the ground, bounce once and lie still at these times.
constexpr float landing = 0.38F;
constexpr float standstill = 0.7F;
/// A body lies this far behind its feet.
constexpr float bodyLength = 2.3F;
/// Whoever stands this close may have dealt the blow.
constexpr float armsLength = 2.6F;

/// The share of the way that is covered after a time: fast at first, and skidding to a halt.
float progress(float seconds) {
    const float left = 1 - std::min(seconds / standstill, 1.F);
    return 1 - left * left;
}

}  // namespace

void Recoil::fling(float distance) {
    const auto figure = object().componentInChildren<Sprite>();
    const bool isMirrored = figure && figure->drawnTransform().xAxis.x < 0;
    // A blow from behind must not throw the floored onto whoever dealt it.
    const float away = awayFromNearestFoe();
    stop(flight_);
    flight_ = start(fly(withinView(away != 0 ? away * std::abs(distance) : isMirrored ? -distance : distance)));
}

float Recoil::awayFromNearestFoe() const {
    const Vec2 here = object().position();
    float nearest = infinity;
    float away = 0;
    for (const auto& hit : world().physics().overlapCircleAll(here, armsLength, foes)) {
        const float gap = hit.object ? std::abs(hit.object->position().x - here.x) : infinity;
        if (gap >= nearest || hit.object.get() == &object()) continue;
        nearest = gap;
        away = here.x < hit.object->position().x ? -1.F : 1.F;
    }
    return away;
}

float Recoil::withinView(float way) const {
    const Rect& view = world().view().steadyRect();
    const float x = object().position().x;
    return std::clamp(way, std::min(view.min.x + bodyLength - x, 0.F), std::max(view.max.x - bodyLength - x, 0.F));
}

Routine Recoil::fly(float way) {
    for (float time = 0; time < standstill;) {
        co_await nextFrame();
        const float before = std::exchange(time, time + frameTime());
        object().setPosition(object().position() + Vec2{way * (progress(time) - progress(before)), 0});
        if (before < landing && time >= landing) world().create(dust, object().position());
    }
}

}  // namespace game
