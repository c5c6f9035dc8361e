// Where a street enemy's attack state differs from the common one.
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"

namespace game {

using namespace engine;

void AIStateManager::dropGuard() {
    if (!isbouncer || !attacks().hasPlayer) ShootingBrain::dropGuard();
}

void AIStateManager::runStyle() {
    if (GymDorv) endChargeSoon();
    if (FlyMode && attackStyle >= style::normal && attackStyle <= style::combo) return shootInTurn();
    ShootingBrain::runStyle();
}

void AIStateManager::beginKnockDown() {
    health().Invulnarable = true;
    if (!isKim) {
        clearFallPoses();
        return ShootingBrain::beginKnockDown();
    }
    AttackStyleAnim = 2;
    setPose(pose::Slash6);
    IsKnockBack = true;
    isAnimOff = false;
}

void AIStateManager::endSwing() {
    clearPose(pose::Stumble);
    ShootingBrain::endSwing();
}

void AIStateManager::endKnockDown() {
    if (!isKim) {
        clearPose(pose::Stumble);
        health().Invulnarable = false;
        return ShootingBrain::endKnockDown();
    }
    clearPose(pose::Respawn2);
    start(Respawn());
    finishKnockDown();
}

void AIStateManager::clearLeftoverPose(bool afterDash) {
    if (isKim) {
        if (!afterDash) clearPose(pose::Respawn2);
        return;
    }
    clearPose(pose::TakeDamage1);
    if (afterDash) clearPose(pose::Respawn2);
}

void AIStateManager::tryCombo() {
    if (!IsRodorv || attacks().blocking) return ShootingBrain::tryCombo();
    start(RodorvCombo());
}

Routine AIStateManager::ComboAttack(float TimeToStopAnimation) {
    comboIsRunning_ = true;
    const Finally over([this] { comboIsRunning_ = false; });
    co_await ShootingBrain::ComboAttack(TimeToStopAnimation);
}

void AIStateManager::StopCombo() {
    // Nothing else would free an enemy whose combo is cut short, and it would stand rooted for the rest of the fight.
    if (comboIsRunning_ && !health().isBeingKB) movement().canMove = true;
    ShootingBrain::StopCombo();
}

void AIStateManager::considerLeaving() {
    if (!FlyMode && !IsRodorv) return ShootingBrain::considerLeaving();
    if (isAwayFromSlot()) stopAttackSoon();
    if (!FlyMode) return considerHandThrow();
    if (!attacks().AnimationPlaying) myState = State::moveToPlayer;
}

void AIStateManager::leaveAttack() {
    ShootingBrain::leaveAttack();
    // The dash ring is never drawn anew, so an enemy that counted as arrived there would never start its run.
    if (movement().DescideNo == ring::dash) movement().hasDecided = false;
    if (!isDirk) return;
    movement().DescideNo = ring::far;
    movement().hasDecided = false;
    CanCharge = false;
}

}  // namespace game
