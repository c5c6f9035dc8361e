/*
 * Gives Dirk's attack and health parts their own reach and timings. The attack decides whether a
 * blow lands from two distances, and the health part builds its hit, knock-down and death routines
 * from the shared champion steps.
 */
#include "game/bosses/kim_dirk/dirk_parts.h"

namespace game {

using namespace engine;

void DirkAIAttack::listCalls(Calls& calls) {
    EnemyAttack::listCalls(calls);
    calls("KnockBackDirk", &DirkAIAttack::KnockBackDirk);
}

bool DirkAIAttack::inReach(Impact blow) const {
    const float extra = blow == Impact::KnockPlayer ? 0.3F : 0;
    // Both distances must fit. With `Range` at 2, a `KnockPlayer` lands up to 2.3 units away and
    // the other blows up to 2; the near-ring limit grows by the same 0.3.
    return brain()._distFromPlayer <= Range + extra &&
           movement().distanceToNearRing() <= distanceToStartAttackingPlayer + extra;
}

void DirkaiHealthManager::listFields(Fields& fields) {
    ChampionHealth::listFields(fields);
    fields("DeathAnimtime", DeathAnimtime)("GetupTime", GetupTime)("KnockbackTime", KnockbackTime);
}

void DirkaiHealthManager::BasicAttackDamage() {
    ChampionHealth::BasicAttackDamage();
    if (CurrentHealth > 0) start(damColor());
}

Routine DirkaiHealthManager::Hit() {
    co_await flinch(0.3F);
    co_await shakeOffHit();
}

Routine DirkaiHealthManager::KnockBack() {
    start(damColor());
    return knockDown({.downTime = KnockbackTime,
                      .getUpTime = GetupTime,
                      .settleTime = 0.01F,
                      .showsHitWord = true,
                      .switchesBrainOn = true,
                      .healthFloor = secondWind});
}

Routine DirkaiHealthManager::Destroy() {
    co_await lieAndFade(DeathAnimtime);
    object().remove();
    dropByChance();
}

}  // namespace game
