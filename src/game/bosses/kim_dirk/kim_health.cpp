/*
 * Decides what a knock-down or a special does to a clone, depending on TakeKBDamage, Invulnarable
 * and canStumble. Blows that get through meet in fall, which takes off the damage and, if she
 * survives, starts either the knock-down or the reeling routine. Her death switches the brain off,
 * and the clone flags then choose her tint and what she drops.
 */
#include "game/bosses/kim_dirk/kim_health.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr int specialDamage = 100;
constexpr Color pinkTint = Color::bytes(255, 203, 231);
constexpr Color blueTint = Color::bytes(194, 206, 255);

}  // namespace

void KimaiHealthManager::listFields(Fields& fields) {
    ChampionHealth::listFields(fields);
    fields("damTime", damTime)("GetupTime", GetupTime)("canStumble", canStumble);
    fields("kim1", kim1)("kim2", kim2)("kim3", kim3)("pickup", pickup)("extra", extra)("Stamina", Stamina);
}

void KimaiHealthManager::dropPoses() const {
    ChampionHealth::dropPoses();
    clearPoses({pose::Slash4, pose::Slash6, pose::Kick});
    attacks().clearAttackPoses();
}

// While TakeKBDamage is set, a further knock-down counts as a basic hit, or as nothing if she is
// one who reels. Otherwise it goes through unless she is invulnerable.
void KimaiHealthManager::KnockBackAttack() {
    if (TakeKBDamage && !canStumble) return BasicAttackDamage();
    if (TakeKBDamage || Invulnarable) return;
    if (!canStumble) dropPoses();
    fall(KnockBackAttackDamage);
}

void KimaiHealthManager::SpecialAttack() {
    if (canStumble) return;
    // This is tested before Invulnarable, so a special during TakeKBDamage is passed on as a basic
    // hit even if she is invulnerable.
    if (TakeKBDamage) return BasicAttackDamage();
    if (!Invulnarable) fall(specialDamage);
}

void KimaiHealthManager::fall(int damage) {
    // Names the base version on purpose: her slash, kick and attack poses are left alone here, and
    // KnockBackAttack clears them itself for a clone who falls.
    ChampionHealth::dropPoses();
    markHit();
    checkDeathSoon();
    sufferKnockDown(damage);
    // Has to follow sufferKnockDown, so that the test sees the health left after the blow and a
    // beaten clone doesn't start to recover.
    if (CurrentHealth > 0) start(canStumble ? KnockBack2() : KnockBack());
}

Routine KimaiHealthManager::Hit() {
    co_await flinchOrReel(damTime);
    co_await shakeOffHit();
}

Routine KimaiHealthManager::KnockBack() {
    return knockDown({.getUpTime = GetupTime,
                      .settleTime = 0.01F,
                      .showsHitWord = true,
                      .opensEarly = false,
                      .switchesBrainOn = true});
}

Routine KimaiHealthManager::KnockBack2() {
    loseFooting();
    // The drawn word is kept, so that the one switched off later is the one that was switched on.
    const Name word = drawPose(popUpNumber);
    setHitWord(word, true);
    co_await holdPose(pose::Stumble, 1.2F);
    setHitWord(word, false);
    co_await seconds(0.2F);

    // She may walk again after 1.2 + 0.2 = 1.4 seconds, 0.1 seconds before she regains her
    // footing.
    movement().canMove = true;
    Invulnarable = false;
    co_await seconds(0.1F);
    regainFooting();
    Invulnarable = false;
}

void KimaiHealthManager::Death() {
    if (CurrentHealth > 0) return;
    clearPose(pose::Respawn2);
    brain().setEnabled(false);
    ChampionHealth::Death();
}

Routine KimaiHealthManager::Destroy() {
    co_await seconds(2.35F);
    object().remove();
    Drop();
}

void KimaiHealthManager::Drop() {
    if (kim1) drop(pickup);
    if (kim2) drop(extra);
    if (kim3) drop(Stamina);
}

Routine KimaiHealthManager::damColorDeath() {
    const std::pair<bool, Color> clones[] = {{kim1, white}, {kim2, pinkTint}, {kim3, blueTint}};
    for (const auto& [isThisOne, base] : clones) {
        if (!isThisOne) continue;
        co_await pulse(base);
        canEnter = true;
    }
}

}  // namespace game
