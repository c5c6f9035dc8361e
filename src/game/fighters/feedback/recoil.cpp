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
/// Two bodies closer than this along the street and in depth lie in one heap.
constexpr Vec2 heap{0.8F, 0.3F};
/// Shares of the way to try, in order, when the whole way would end in a heap; by the edge of the picture, where the
/// longer ones stop short, the last leaves it lying where it was struck.
constexpr float shares[] = {1, 0.55F, 1.45F, 0.2F, 0};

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
    const float way = withinView(away != 0 ? away * std::abs(distance) : isMirrored ? -distance : distance);
    flight_ = start(fly(clearOfCompany(way)));
}

float Recoil::clearOfCompany(float way) const {
    if (company.bits == 0) return way;
    const Vec2 here = object().position();
    std::vector<Vec2> taken;
    world().each<Recoil>([&](const Recoil& other) {
        if (&other != this && other.object().isActive() && company.has(other.object().layer)) {
            taken.push_back(other.restingPlace());
        }
    });
    const auto clear = [&](float tried) {
        const Vec2 end = here + Vec2{tried, 0};
        return std::ranges::none_of(taken, [&](Vec2 other) {
            return std::abs(other.x - end.x) < heap.x && std::abs(other.y - end.y) < heap.y;
        });
    };
    for (const float share : shares) {
        if (const float tried = withinView(way * share); clear(tried)) return tried;
    }
    return way;
}

Vec2 Recoil::restingPlace() const { return flying_ ? landing_ : object().position(); }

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
    landing_ = object().position() + Vec2{way, 0};
    flying_ = true;
    for (float time = 0; time < standstill;) {
        co_await nextFrame();
        const float before = std::exchange(time, time + frameTime());
        object().setPosition(object().position() + Vec2{way * (progress(time) - progress(before)), 0});
        if (before < landing && time >= landing) world().create(dust, object().position());
    }
    flying_ = false;
}

}  // namespace game
