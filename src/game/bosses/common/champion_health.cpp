/*
 * Both damage calls drop the interrupted poses, mark the hit and take the health before
 * `reactOrDie` looks at what is left and starts a reaction or calls `Death`.
 */
#include "game/bosses/common/champion_health.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void ChampionHealth::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO).child(named::POPUP);
}

void ChampionHealth::BasicAttackDamage() {
    if (!isOpen()) return;
    if (traits_.logsHits) log("Has reached basic attack");
    dropPoses();
    markHit();
    sufferBasicHit();
    reactOrDie(&ChampionHealth::Hit);
}

void ChampionHealth::KnockBackAttack() {
    if (Invulnarable) return;
    // Such a champion is not thrown over: the knock-down becomes a plain hit and must pass
    // `isOpen` as well.
    if (TakeKBDamage) return BasicAttackDamage();
    dropPoses();
    markHit();
    sufferKnockDown(KnockBackAttackDamage);
    reactOrDie(&ChampionHealth::KnockBack);
}

void ChampionHealth::dropPoses() const {
    clearHurtPoses();
    clearSlashes();
    clearPose(pose::Walking);
}

void ChampionHealth::reactOrDie(Routine (ChampionHealth::*reaction)()) {
    // Comes before the look at the health, so the killing hit stops the brain too; after a flinch
    // `shakeOffHit` switches it on again.
    if (traits_.hitsStun) brain().setEnabled(false);
    if (CurrentHealth > 0) {
        start((this->*reaction)());
        return;
    }
    if (traits_.hitsStun) setPose(pose::KnockBack);
    Death();
}

Routine ChampionHealth::shakeOffHit(bool opens) {
    if (opens) Invulnarable = false;
    co_await seconds(0.1F);
    brain().setEnabled(true);
    returnControl();
}

void ChampionHealth::Death() {
    if (CurrentHealth <= 0) die();
}

void ChampionHealth::die() {
    Invulnarable = true;
    if (!traits_.countsWhenBeaten) canhit = false;
    showDeath();
    // `exchange` returns the old value, so further calls while `isdead` stays set do not start
    // `Destroy` again.
    if (!std::exchange(isdead, true)) start(Destroy());
}

}  // namespace game
