/*
 * Steers a fighter past gaps and taxis by looking up their positions in the world and setting the
 * hands' controls for the frame. keepSafe() sees to a leap before traffic, so a fighter in the
 * middle of a jump over a gap is not pulled into another lane.
 */
#include "playtest/bot/footwork.h"

#include "game/fighters/fighter.h"
#include "game/flow/stage/hazards/gap_ledges.h"
#include "game/flow/stage/hazards/traffic.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float takeOff = 1.4F;
constexpr float middleOfRoad = -3;
constexpr float laneReach = 0.9F;
constexpr float taxiSeenFrom = 12;
constexpr float taxiGoneAt = -2;

}  // namespace

bool Footwork::leapGap(float goalX) const {
    const float way = wayToGap();
    // The quotient is at least 1 only if the goal lies beyond the gap on the same side. For a gap
    // 1 to the right, a goal 5 to the right gives 5 and passes; one 0.5 to the right or anywhere
    // to the left fails.
    if (std::abs(way) > takeOff || (goalX - fighter_.position().x) / way < 1) return false;
    hands_.steer({std::copysign(1.F, way), 0});
    hands_.tap(Action::Jump);
    return true;
}

bool Footwork::finishLeap() const {
    const auto movement = fighter_.component<game::FighterMovement>();
    if (!movement || !movement->isJump || std::abs(wayToGap()) > takeOff) return false;
    hands_.steer({std::copysign(1.F, movement->moveVelocity.x), 0});
    return true;
}

bool Footwork::dodgeTraffic() const {
    bool dodging = false;
    world_.each<game::moveTaxi>([&](const game::moveTaxi& taxi) {
        const Vec2 fromTaxi = fighter_.position() - taxi.object().position();
        // Distance along the taxi's direction of travel: for a taxi at 10 moving left, a fighter
        // at 7 is 3 ahead. Negative means it has passed.
        const float ahead = taxi.MoveLeft ? -fromTaxi.x : fromTaxi.x;
        if (ahead < taxiGoneAt || ahead > taxiSeenFrom || std::abs(fromTaxi.y) > laneReach) return;
        // Only the first taxi found steers, so a second cannot reverse the dodge. A taxi at y -3.5
        // sends the fighter up, one at -2 down.
        if (!std::exchange(dodging, true)) hands_.steer({0, taxi.object().position().y < middleOfRoad ? 1.F : -1.F});
    });
    return dodging;
}

float Footwork::wayToGap() const {
    // Stays infinite if no gap is enabled, which both callers reject as beyond take-off range.
    float nearest = infinity;
    world_.each<game::GapLedges>([&](const game::GapLedges& gap) {
        const float way = gap.object().position().x - fighter_.position().x;
        if (gap.isEnabled() && std::abs(way) < std::abs(nearest)) nearest = way;
    });
    return nearest;
}

}  // namespace playtest
