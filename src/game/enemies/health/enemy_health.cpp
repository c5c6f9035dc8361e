/*
 * Keeps an enemy's health and supplies the steps from which damage is put together. A hit
 * typically takes control away from the movement, the attack and the brain, subtracts the damage,
 * and leaves it to a reaction routine to give control back. Death is reached through a call by
 * name, not directly from the subtraction. The frame step watches the hit count for blocks and the
 * health for the low-health pulse.
 */
#include "engine/core/world.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

// Registered in listCalls and used again by checkDeathSoon, so both must keep using this one
// constant.
constexpr Name death = "Death";
constexpr int lowHealth = 30;

}  // namespace

void EnemyHealth::listFields(Fields& fields) {
    fields("InitialHealth", InitialHealth)("CurrentHealth", CurrentHealth);
    fields("AttackDamage", AttackDamage)("KnockBackAttackDamage", KnockBackAttackDamage);
    fields("TakeKBDamage", TakeKBDamage)("isBruiser", isBruiser)("damNumber", damNumber)("popUpNumber", popUpNumber);
    fields("Invulnarable", Invulnarable)("isBeingKB", isBeingKB)("isdead", isdead)("canhit", canhit);
    fields("Isblock", Isblock)("noOfHits", noOfHits)("canEnter", canEnter);
}

void EnemyHealth::listCalls(Calls& calls) {
    calls(death, &EnemyHealth::Death)("block", &EnemyHealth::block);
    calls("BlockAnim", &EnemyHealth::BlockAnim)("HitGround", &EnemyHealth::HitGround);
}

void EnemyHealth::onStart() {
    fillOnce();
    Isblock = false;
    isdead = false;
    noOfHits = 0;
    setPose(pose::Alive);
}

void EnemyHealth::onFrame() {
    if (isBruiser && (noOfHits == 3 || noOfHits == 5)) {
        Isblock = CurrentHealth > 0;  // Punching a block hurts the striker, which a corpse must not do.
        if (blocks_.allows(world().clock())) start(blocking());
    }
    // Dropping canEnter keeps one pulse running at a time. The base cycle raises it again when it
    // ends, so the pulse repeats for as long as health stays at 30 or less.
    if (CurrentHealth <= lowHealth && canEnter) {
        canEnter = false;
        StartDamFlash();
    }
}

// Whichever comes first, weaken or onStart, fills the health. If weaken(30) arrives early, 100
// becomes 70, and the later start does not refill it.
void EnemyHealth::fillOnce() {
    if (!std::exchange(filled_, true)) CurrentHealth = InitialHealth;
}

// From 20, an amount of 50 gives -30, which is raised to 1. Health already at 0 or below is left
// alone, so this never revives anyone.
void EnemyHealth::weaken(int amount) {
    fillOnce();
    if (CurrentHealth > 0) CurrentHealth = std::max(CurrentHealth - amount, 1);
}

// The brain's noOfHits is a counter apart from the one here, and flinchOrReel reads the brain's.
void EnemyHealth::markHit() const {
    brain().isHit = true;
    ++brain().noOfHits;
}

void EnemyHealth::takeControl() const {
    movement().setEnabled(false);
    attacks().attack = false;
    brain().shouldAttack = false;
    brain()._canAttack = false;
}

void EnemyHealth::returnControl() const {
    movement().setEnabled(true);
    attacks().attack = true;
    brain().shouldAttack = true;
    brain()._canAttack = true;
}

// Health may drop below 0 here, which is why tests for death and blocking compare with 0 instead
// of looking for equality.
void EnemyHealth::sufferBasicHit() {
    takeControl();
    Invulnarable = true;
    CurrentHealth -= AttackDamage;
    ++noOfHits;
}

// Clearing the count means that a bruiser must take three more basic hits before it blocks.
void EnemyHealth::sufferKnockDown(int damage) {
    takeControl();
    Invulnarable = true;
    isBeingKB = true;
    CurrentHealth -= damage;
    noOfHits = 0;
}

void EnemyHealth::checkDeathSoon() { callAfter(death, 0); }

void EnemyHealth::showDeath() {
    clearPose(drawPose(damNumber));
    clearRestingPoses();
    clearSlashes();
    clearPoses({pose::Alive, pose::GetUp});
}

// Without a child "PO" nothing is created, and Pickup keeps its earlier value.
void EnemyHealth::drop(ObjectRef item) {
    const ObjectRef PO = child(named::PO);
    if (item && PO) Pickup = world().create(item, PO->position());
}

// One draw serves both tests, so at most one item falls.
void EnemyHealth::dropByChance() {
    randomNumber = random().integer(0, 5);
    if (randomNumber == 0) drop(world().resource("Pickup"));
    if (randomNumber == 1) drop(world().resource("SmallPickup"));
}

}  // namespace game
