/*
 * Bends the common blow for street enemies: from a `GymDorv` enemy, every blow but the basic one
 * counts as a charge, which skips the log line and is judged by plain distance.
 */
#include "game/enemies/street/street_attack.h"

#include "game/enemies/health/enemy_health.h"
#include "game/enemies/street/street_brain.h"
#include "game/flow/state/game_manager.h"

namespace game {

void AIAttack::onStart() {
    EnemyAttack::onStart();
    const auto gm = GameManager::find(world());
    if (gm && gm->isMultiplayer) getPlayer2Health();
}

void AIAttack::strike(Impact blow) {
    if (blow != Impact::Basic && !isCharge(blow)) {
        log(kindOf(*this).isDirk ? "Has reached point is dirk distroy !" : "Has reached point is Normal distroy !");
    }
    EnemyAttack::strike(blow);
}

bool AIAttack::inReach(Impact blow) const {
    return isCharge(blow) ? brain()._distFromPlayer <= Range : EnemyAttack::inReach(blow);
}

// A charge that knocks down the first fighter costs the enemy its own protection, so it can be
// hurt again from then on.
void AIAttack::beforeHit(Impact blow, const Victim& victim) {
    if (blow == Impact::KnockPlayer && isCharge(blow) && victim.isFighter1) health().Invulnarable = false;
}

bool AIAttack::isCharge(Impact blow) const { return blow != Impact::Basic && kindOf(*this).GymDorv; }

}  // namespace game
