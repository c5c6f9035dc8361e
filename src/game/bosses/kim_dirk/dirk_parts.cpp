#include "game/bosses/kim_dirk/dirk_parts.h"

namespace game {

using namespace engine;

void DirkAIAttack::listCalls(Calls& calls) {
    EnemyAttack::listCalls(calls);
    calls("KnockBackDirk", &DirkAIAttack::KnockBackDirk);
}

void DirkAIAttack::strike(Impact blow) {
    if (blow != Impact::Basic) log("Has reached point is Normal distroy !");
    EnemyAttack::strike(blow);
}

bool DirkAIAttack::inReach(Impact blow) const {
    const float extra = blow == Impact::KnockPlayer ? 0.3F : 0;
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

void DirkaiHealthManager::dropPoses() const {
    clearHurtPoses();
    clearSlashes();
    clearPose(pose::Walking);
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
