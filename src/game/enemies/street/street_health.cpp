/*
 * Turns blows into a flinch, a fall, a stumble or death. The attack methods clear poses, take off
 * health and start the matching routine, which gives control back to the brain at its end. For the
 * heavy blows `TakeKBDamage` is tested first and reduces them to a basic hit; without it,
 * `Invulnarable` turns them away. `Death()` leads to `Destroy()`, which refills the health before
 * the enemy is hidden, so `bringBack()` finds it whole.
 */
#include "game/enemies/street/street_health.h"

#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"

namespace game {

using namespace engine;

namespace {

constexpr int specialDamage = 100;
constexpr Color teleporterTint = Color::bytes(193, 38, 212);

}  // namespace

void aiHealthManager::listFields(Fields& fields) {
    EnemyHealth::listFields(fields);
    fields("MaxHealth", MaxHealth)("damTime", damTime)("KnockbackTime", KnockbackTime)("GetupTime", GetupTime);
    fields("canStumble", canStumble)("MustDestroy", MustDestroy)("CanDrop", CanDrop);
    fields("bigpickup", bigpickup)("smallpickup", smallpickup);
}

void aiHealthManager::listCalls(Calls& calls) {
    EnemyHealth::listCalls(calls);
    calls("Drop", &aiHealthManager::Drop);
}

void aiHealthManager::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO).child(named::POPUP);
}

void aiHealthManager::onAssembled() { setPose(pose::Alive); }

void aiHealthManager::interruptAttack() { brain()._canAttack = false; }

void aiHealthManager::BasicAttackDamage() {
    if (isOpen()) {
        log("Has reached basic attack");
        clearHurtPoses();
        dropAttackPoses();
        markHit();
        sufferBasicHit();
        // The brain stays off during the flinch; `Hit()` switches it on again 0.1 seconds after
        // lowering `Invulnarable`. After a death it stays off until `bringBack()`.
        brain().setEnabled(false);
        if (CurrentHealth > 0) {
            start(Hit());
        } else {
            setPose(pose::KnockBack);
            Death();
        }
    }
    flashHit();
}

void aiHealthManager::KnockBackAttack() {
    if (TakeKBDamage) {
        if (!canStumble) BasicAttackDamage();
    } else if (!Invulnarable) {
        if (canStumble || !kindOf(*this).isKim) clearHurtPoses();
        if (canStumble) {
            clearSlashes();
            clearPoses({pose::Slash4, pose::Slash5, pose::Slash6, pose::Walking});
        } else {
            dropAttackPoses();
        }
        takeKnockDown(KnockBackAttackDamage);
    }
    flashHit();
}

// With `TakeKBDamage` set, a stumbling enemy ignores the special, while another takes a basic hit
// and then loses 100 more. `BasicAttackDamage()` judged the health before that loss, hence the
// further death check. Without the flag, a stumbler loses only `KnockBackAttackDamage`.
void aiHealthManager::SpecialAttack() {
    if (TakeKBDamage) {
        if (canStumble) return;
        BasicAttackDamage();
        CurrentHealth -= specialDamage;
        checkDeathSoon();
    } else if (!Invulnarable) {
        clearHurtPoses();
        clearSlashes();
        clearPose(pose::Walking);
        takeKnockDown(canStumble ? KnockBackAttackDamage : specialDamage);
        if (CurrentHealth > 0) flashHit();
    }
}

// The fall or stumble starts only if health is left, since its routine would switch the brain of a
// beaten enemy back on.
void aiHealthManager::takeKnockDown(int damage) {
    markHit();
    checkDeathSoon();
    sufferKnockDown(damage);
    if (CurrentHealth > 0) start(canStumble ? KnockBack2() : KnockBack());
}

void aiHealthManager::dropAttackPoses() const {
    if (kindOf(*this).GymDorv) clearPose(pose::Charge);
    attacks().clearAttackPoses();
    clearPose(pose::Walking);
}

void aiHealthManager::flashHit() { start(damColor(kindOf(*this).isKim ? teleporterTint : red)); }

void aiHealthManager::block() {
    attacks().clearAttackPoses();
    EnemyHealth::block();
}

void aiHealthManager::Death() {
    if (CurrentHealth > 0) return;
    Invulnarable = true;
    canhit = false;
    isdead = true;
    showDeath();
    if (kindOf(*this).GymDorv) clearPose(pose::Charge);
    start(popupspawn());
    brain().setEnabled(false);
    StopDamFlash();
    canEnter = false;  // Quirk: nothing sets this again, so an enemy that comes back no longer pulses.
    start(Destroy());
}

// A draw of 1 leaves the big pickup and 2 the small one; other draws leave nothing.
void aiHealthManager::Drop() {
    randomNumber = random().integer(0, 3);
    if (randomNumber == 1) drop(bigpickup);
    if (randomNumber == 2) drop(smallpickup);
}

}  // namespace game
