/*
 * Holds the steps by which both lieutenants take damage and die. loseHealth() and goDown()
 * subtract the damage and start the reaction as a routine, so they return while it still plays.
 * Neither looks for death; Death() does that and starts the boss's own Destroy(), which can await
 * collapse() for the common part.
 */
#include "game/bosses/william_eddy/health.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void LieutenantHealth::listFields(Fields& fields) {
    EnemyHealth::listFields(fields);
    fields("pickup", pickup);
}

void LieutenantHealth::listCalls(Calls& calls) {
    EnemyHealth::listCalls(calls);
    calls("blocking", &LieutenantHealth::blocking);
}

void LieutenantHealth::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO).that(!damNumber.empty(), "a hurt pose in damNumber");
    needs.filled(static_cast<bool>(pickup), "pickup");
}

// Closes him before the damage is taken. Health may drop below zero, so tests for death must use
// <= 0.
void LieutenantHealth::loseHealth() {
    Invulnarable = true;
    log("Damage Taken");
    CurrentHealth -= AttackDamage;
    log(CurrentHealth);
    start(Hit());
    start(damColor());
}

// Marks him as being knocked back but, unlike loseHealth(), does not set Invulnarable itself.
void LieutenantHealth::goDown(Routine fall) {
    isBeingKB = true;
    log("Knocked Back");
    CurrentHealth -= KnockBackAttackDamage;
    start(std::move(fall));
    start(damColor());
}

// Does nothing while he has health left, so a premature call is harmless.
void LieutenantHealth::Death() {
    if (CurrentHealth > 0) return;
    canhit = false;
    dropPoses();
    clearHurtPoses();
    clearPose(drawPose(damNumber));
    start(Destroy());
}

Routine LieutenantHealth::collapse() {
    isdead = true;
    log("Dead");
    clearPoses({pose::Alive, pose::GetUp});
    co_await seconds(2.3F);
    // Every blow on the fallen starts another collapse, and there is only one gift.
    if (!Pickup) drop(pickup);
    co_await seconds(0.05F);
}

// After 0.3 seconds his animation is marked as over with its timer at zero.
Routine LieutenantHealth::blocking() {
    setPose(pose::Slash1);
    Invulnarable = true;
    co_await seconds(0.3F);
    brain().isAnimOff = true;
    brain().AnimationTimer = 0;
    movement().DescideNo = 1;  // One ring out, in either boss's numbering.
}

}  // namespace game
