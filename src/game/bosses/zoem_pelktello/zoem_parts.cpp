/*
 * Fits the shared attack and health parts to Zoem. The attack offers its clips one more event name
 * and may lower his guard just before a blow lands. The health part lets the shared code take the
 * damage, then starts a colour routine, and supplies its own hit, knock-down and death routines.
 */
#include "game/bosses/zoem_pelktello/zoem_parts.h"

#include "engine/core/world.h"

namespace game {

using namespace engine;

void ZoemAIAttack::listCalls(Calls& calls) {
    EnemyAttack::listCalls(calls);
    calls("KnockBackplayer", &ZoemAIAttack::KnockBackplayer);
}

void ZoemAIAttack::listNeeds(Needs& needs) {
    EnemyAttack::listNeeds(needs);
    needs.that(attackAnimations.size() >= 2 && !knockBackAnimations.empty(), "two attack poses and a knock-down pose");
}

void ZoemAIAttack::beforeHit(Impact blow, const Victim& victim) {
    // A knock-down, or a basic blow on fighter 1, leaves the guard as it is.
    if (blow == Impact::Basic && !victim.isFighter1) health().Invulnarable = false;
}

void ZoemaiHealthManager::listFields(Fields& fields) {
    ChampionHealth::listFields(fields);
    fields("DamageSpeed", DamageSpeed)("candrop", candrop)("pickup", pickup);
}

void ZoemaiHealthManager::BasicAttackDamage() {
    ChampionHealth::BasicAttackDamage();
    start(damColor());
}

void ZoemaiHealthManager::KnockBackAttack() {
    ChampionHealth::KnockBackAttack();
    start(damColor());
}

void ZoemaiHealthManager::Drop() { drop(world().resource("1Up")); }

Routine ZoemaiHealthManager::Hit() {
    // The poses are read once, as the hit begins. During a slash both waits are skipped, so
    // control returns at once.
    const bool isSlashing =
        hasPose(pose::Slash1) || hasPose(pose::Slash2) || hasPose(pose::Slash3) || hasPose(pose::Slash4);
    if (!isSlashing) {
        co_await flinch(DamageSpeed);
        co_await seconds(0.1F);
    }
    Invulnarable = false;
    returnControl();
}

// Quirk: he gets up with 20 health, so it takes two basic hits running to finish him.
Routine ZoemaiHealthManager::KnockBack() {
    return knockDown({.downTime = DamageSpeed, .showsHitWord = true, .healthFloor = secondWind});
}

Routine ZoemaiHealthManager::Destroy() {
    co_await seconds(2.3F);
    if (candrop) drop(pickup);
    // The flash is started without being awaited, and the object goes 0.05 seconds later, 2.35
    // seconds after the routine began.
    start(flash());
    co_await seconds(0.05F);
    object().remove();
}

}  // namespace game
