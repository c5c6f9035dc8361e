// Flinching, falling and blocking.
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// Undoes what sufferBasicHit did: that call closed the enemy to damage and took control, and this
// opens it and hands control back after the flinch.
Routine EnemyHealth::Hit() {
    co_await flinch(0.3F);
    Invulnarable = false;
    returnControl();
}

Routine EnemyHealth::flinch(float length) {
    brain().shouldAttack = false;
    co_await holdPose(drawPose(damNumber), length);
}

Routine EnemyHealth::flinchOrReel(float length) {
    // Decided once, before the wait, so a hit that lands meanwhile cannot change which pose is
    // released. A count of 2 shows "TakeDamage2" and clears it; a count of 3 switches to
    // "TakeDamage1" and leaves that on.
    const bool isReeling = brain().noOfHits >= 3;
    brain().shouldAttack = false;
    setPose(pose::TakeDamage2, !isReeling);
    if (isReeling) setPose(pose::TakeDamage1);
    co_await seconds(length);
    if (!isReeling) clearPose(pose::TakeDamage2);
}

void EnemyHealth::loseFooting() {
    canhit = false;
    Invulnarable = true;
    clearPose(drawPose(damNumber));
    movement().canMove = false;
    brain().shouldAttack = false;
}

// Invulnerability and canMove are left to the caller, since the moment for each depends on the
// plan.
void EnemyHealth::regainFooting() {
    returnControl();
    isBeingKB = false;
    canhit = true;
}

// With the default plan the figure lies for 2 s, rises for 1 s, shows "Idle" at 3 s and gets
// control back at 3.2 s.
Routine EnemyHealth::knockDown(KnockDownPlan plan) {
    loseFooting();
    // The drawn word is kept because a second draw could hide a different word from the one shown.
    const Name word = plan.showsHitWord ? drawPose(popUpNumber) : Name();
    setHitWord(word, true);
    setPose(pose::KnockBack);
    co_await seconds(plan.downTime);

    setHitWord(word, false);
    clearPose(pose::KnockBack);
    setPose(pose::GetUp);
    co_await seconds(plan.getUpTime);

    if (plan.freesEarly) movement().canMove = true;
    clearPose(pose::GetUp);
    if (plan.settleTime > 0) co_await seconds(plan.settleTime);
    setPose(pose::Idle);
    if (plan.opensEarly) Invulnarable = false;
    co_await seconds(0.2F);

    if (!plan.freesEarly) movement().canMove = true;
    if (plan.switchesBrainOn) brain().setEnabled(true);
    regainFooting();
    if (plan.opens) Invulnarable = false;
    // Only ever raises health: with a floor of 30, 10 becomes 30 and 50 stays.
    if (plan.healthFloor > 0) CurrentHealth = std::max(CurrentHealth, plan.healthFloor);
}

Routine EnemyHealth::blocking() {
    movement().canMove = false;
    brain().shouldAttack = false;
    Invulnarable = true;
    setPose(pose::Block);
    co_await seconds(1);

    clearPose(pose::Block);
    Isblock = false;
    Invulnarable = false;
    // Ends the condition in onFrame that asks for a block; left at 3, it would call for another
    // one.
    noOfHits = 0;
    co_await seconds(0.3F);

    // Movement and attacks return 0.3 s after the guard drops, so for that time the enemy can be
    // hurt but does not act.
    movement().canMove = true;
    movement().DescideNo = ring::near;
    EnemyBrain& mind = brain();
    mind.shouldAttack = true;
    mind._canAttack = true;
    mind.isAnimOff = true;
    mind.AnimationTimer = 0;
    mind.attackStyle = style::combo;
}

// Two routines overlap here: the base Hit returns control after 0.3 s, while WaitforBlock tells
// the brain to recover at 0.8 s. The death check comes along because a blocked blow can cost the
// striker health.
void EnemyHealth::block() {
    log("Blocked");
    clearSlashes();
    clearPose(pose::KnockBack);
    setPose(pose::TakeDamage1);
    start(WaitforBlock());
    checkDeathSoon();
    start(Hit());
}

Routine EnemyHealth::WaitforBlock() {
    co_await seconds(0.8F);
    clearPose(pose::TakeDamage1);
    brain().recoverFromBlock();
}

Routine EnemyHealth::BlockAnim() {
    co_await seconds(0.4F);
    clearPose(pose::TakeDamage1);
}

Routine EnemyHealth::HitGround() { co_await seconds(0.7F); }

Routine EnemyHealth::lieAndFade(float length) {
    clearPose(pose::GetUp);
    co_await seconds(length);
    // Started, not awaited: the blink needs 0.14 s, so the caller resumes while it is still going.
    start(flash());
    co_await seconds(0.05F);
}

}  // namespace game
