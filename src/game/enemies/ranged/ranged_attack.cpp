/*
 * Sets up the shared attack for the thrower and replaces two steps: a blocked blow makes its own
 * health block and ends the attack soon, and a landing blow first lifts its invulnerability.
 */
#include "game/enemies/ranged/ranged_attack.h"

#include "game/enemies/health/enemy_health.h"

namespace game {

RangedAIAttack::RangedAIAttack()
    : EnemyAttack({.leaveDistance = 0, .needsNearSlot = false, .aimsAtProbed = true, .hasKnockPlayer = false}) {}

void RangedAIAttack::meetBlock(const Victim& /*victim*/) {
    health().block();
    finishSoon();
}

void RangedAIAttack::beforeHit(Impact /*blow*/, const Victim& /*victim*/) { health().Invulnarable = false; }

}  // namespace game
