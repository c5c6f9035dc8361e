/*
 * Steers a fighter up or down out of the line from a charging Dirk to his goal. It estimates how
 * high that line runs near the fighter, and keeps the controls while the fighter is within range
 * along it.
 */
#include "playtest/bot/sidestep.h"

#include "engine/animation/animator.h"
#include "game/bosses/kim_dirk/dirk_brain.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float reactionTime = 0.25F;
constexpr float middleOfStreet = -2.95F;
/// His blow reaches this far ahead of him and behind him, and this far to either side.
constexpr float reach = 2.5F;
constexpr float width = 1.1F;

}  // namespace

bool sidestepCharge(const World& world, Hands& hands, const Object& fighter) {
    const Vec2 here = fighter.position();
    for (const ObjectRef dirk : world.findAllByTag(game::tag::Dirk)) {
        const auto brain = dirk.component<game::DirkAIStateManager>();
        if (!brain || !brain->hasPose(game::pose::Charge)) continue;
        const auto animator = dirk.component<Animator>();
        if (animator->clipName() == "bellow" && animator->clipTime() < reactionTime) continue;

        const ObjectRef goal = entry(brain->ChargePoint, brain->ChargePos);
        if (!goal) continue;
        const Vec2 from = dirk->position();
        const Vec2 way = (goal->position() - from).unit();
        const float ahead = (here.x - from.x) * way.x;
        // This is positive on the side he is heading for, so the danger runs from 2.5 behind him
        // to 7.5 ahead.
        if (ahead < -reach || ahead > 3 * reach) continue;

        const float hisLane = from.y + way.y * ahead;
        // A lane at -2 lies above the middle, so the step goes down, where there is more room. A
        // fighter already clear of the lane stands still, as the true below keeps it from walking
        // back in.
        if (std::abs(here.y - hisLane) < width) hands.steer({0, hisLane > middleOfStreet ? -1.F : 1.F});
        return true;
    }
    return false;
}

}  // namespace playtest
