/*
 * Keeps the clones from crowding one another and sets when Kim's blows can land. The physics step
 * sends her to the far ring on meeting a clone, while the attack methods test her reach and
 * prepare a hit.
 */
#include "game/bosses/kim_dirk/kim_parts.h"

#include <array>

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array<Name, 3> cloneNames{"Kim", "Kim (1)", "Kim (2)"};
constexpr float fighterReach = 3.8F;
constexpr float slotReach = 1.3F;

}  // namespace

void KimAiMovement::onPhysicsStep() {
    const Hit hit = world().physics().circleCast(object().position(), 1.5F, {1, 0}, 0.5F, attacks().targetlayer);
    // Clones are told by their exact object names, so one under another name is ignored.
    if (!hit || std::ranges::find(cloneNames, hit.object->name()) == cloneNames.end()) return;
    log("we are colliding uhh ha!");
    DescideNo = ring::far;
}

bool KimAIAttack::inReach(Impact /*blow*/) const {
    // Both must hold: a fighter 3 away is out of reach if her near slot is still 2 away.
    return brain()._distFromPlayer <= fighterReach && movement().distanceToNearRing() <= slotReach;
}

void KimAIAttack::beforeHit(Impact blow, const Victim& victim) {
    if (blow != Impact::Basic) return;
    health().Invulnarable = false;
    if (victim.isFighter1) AnimationPlaying = false;
}

}  // namespace game
