/*
 * Handles basic hits, knock-downs and death for the thrower. Both kinds of hit first clear its
 * poses and mark it as hit, and only then ask whether it can be harmed. If so, they schedule the
 * death check, take the damage and start the reaction and colour routines.
 */
#include "game/enemies/ranged/ranged_health.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void RangedaiHealthManager::listFields(Fields& fields) {
    EnemyHealth::listFields(fields);
    fields("MustDestroy", MustDestroy);
}

void RangedaiHealthManager::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO).child(named::POPUP);
}

void RangedaiHealthManager::BasicAttackDamage() {
    log("Has reached basic attack");
    interrupt();
    if (!isOpen()) return;
    checkDeathSoon();
    sufferBasicHit();
    start(Hit());
    start(damColor());
}

void RangedaiHealthManager::KnockBackAttack() {
    interrupt();
    // With `TakeKBDamage` set the knock-down becomes a basic hit, and isOpen() decides instead of
    // `Invulnarable` alone.
    if (TakeKBDamage) return BasicAttackDamage();
    if (Invulnarable) return;
    checkDeathSoon();
    sufferKnockDown(KnockBackAttackDamage);
    // Quirk: a knock-down that it survives leaves it with at least 20, so the last blows have to be quick ones.
    start(knockDown({.showsHitWord = true, .healthFloor = 20}));
    start(damColor());
}

void RangedaiHealthManager::interrupt() const {
    clearHurtPoses();
    clearSlashes();
    clearPose(pose::Walking);
    markHit();
}

void RangedaiHealthManager::Death() {
    // The check may come after any hit; with health left it does nothing.
    if (CurrentHealth > 0) return;
    showDeath();
    start(Destroy());
}

Routine RangedaiHealthManager::blocking() {
    co_await EnemyHealth::blocking();
    // A block ends with the decision withdrawn, so approach() walks again.
    movement().hasDecided = false;
}

Routine RangedaiHealthManager::Destroy() {
    co_await lieAndFade();
    MustDestroy ? object().remove() : object().hide();
    dropByChance();
}

}  // namespace game
