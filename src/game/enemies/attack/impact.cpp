// What happens on the frame in which a fist arrives.
#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter_health.h"

namespace game {

using namespace engine;

// The victim is chosen by name: the probed Playername if the trait says so, otherwise the name of
// the movement's target. Reach is tested before that, so a blow that falls short touches nobody's
// health, though it may already have been logged.
void EnemyAttack::strike(Impact blow) {
    if (traits_.logsKnockDowns && blow != Impact::Basic) log("Has reached point is Normal distroy !");
    if (!inReach(blow)) return;
    const ObjectRef target = movement().player;
    const Name targetName = target ? target->name() : Name();
    const Name aim = traits_.aimsAtProbed ? Playername : targetName;
    if (aim == named::Fighter1 && playerHealth) deliver(blow, {*playerHealth, true});
    if (aim == named::Fighter2 && playerHealth2) deliver(blow, {*playerHealth2, false});
}

bool EnemyAttack::inReach(Impact /*blow*/) const {
    // For kinds that need a near slot this is a second limit on top of Range. Both have to hold,
    // and a distance equal to its limit still counts as in reach.
    if (traits_.needsNearSlot && movement().distanceToNearRing() > distanceToStartAttackingPlayer) return false;
    return brain()._distFromPlayer <= Range;
}

void EnemyAttack::deliver(Impact blow, const Victim& victim) {
    const bool isBasic = blow == Impact::Basic;
    announce(blow, victim);
    // Blocking is not enough by itself, as the trait for this kind of blow must agree. With only
    // basicIsBlockable set, a knock-down passes through a block.
    if (blocking && (isBasic ? traits_.basicIsBlockable : traits_.knockDownIsBlockable)) return meetBlock(victim);
    if (isBasic && _canCombo && victim.isFighter1 && traits_.comboSparesFighter1) return;

    if (!isBasic && traits_.knockDownClearsHitWords) {
        for (const Name word : {pose::pop1, pose::pop2, pose::pop3, pose::pop4}) setHitWord(word, false);
    }
    beforeHit(blow, victim);
    if (isBasic) {
        victim.health.BasicAttackDamage();
    } else {
        victim.health.knockedDownBy(knockingThing(blow));
    }
    // Blocked and spared blows have returned by now, so they never get this far.
    finishSoon();
}

void EnemyAttack::announce(Impact blow, const Victim& victim) const {
    log(blow == Impact::Basic || victim.isFighter1 ? "Currnt player" : "Current player", Playername);
}

void EnemyAttack::meetBlock(const Victim& victim) { victim.health.BasicBlack(); }

}  // namespace game
