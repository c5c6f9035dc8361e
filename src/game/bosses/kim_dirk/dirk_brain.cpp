/*
 * Fits the shared hit-and-run brain to Dirk by overriding its steps and branching on the flags
 * that lend him other kinds' ways. Walking leads to a charge or, through `considerAttack`, to the
 * attack state; there `runStyle` acts and `considerLeaving` sends him back to walking; a hit goes
 * to `reactToHit`. The steps share `myState`, the poses and `DescideNo`, the ring he heads for.
 * Without `enemyManager`, which `DirkManager` sets, `considerAttack` does nothing.
 */
#include "game/bosses/kim_dirk/dirk_brain.h"

namespace game {

using namespace engine;

namespace {

constexpr State states[] = {State::moveToPlayer,   State::idle,     State::attack, State::detect,
                            State::death,          State::moveAway, State::patrol, State::Hit,
                            State::moveAwayFromAI, State::decide,   State::Charge};

constexpr MeleeTraits dirkTraits = [] {
    MeleeTraits traits = bossBrawler(states);
    traits.longestStand = 1000;
    traits.logsRedraw = traits.logsLastApproach = false;
    return traits;
}();

}  // namespace

DirkAIStateManager::DirkAIStateManager() : HitAndRunBrain(dirkTraits) { FarPointDist = 1.3F; }

void DirkAIStateManager::listFields(Fields& fields) {
    HitAndRunBrain::listFields(fields);
    fields("isDirk", isDirk)("GymDorv", GymDorv)("isRuveve", isRuveve)("isKim", isKim);
    fields("KimSpawnpoint", KimSpawnpoint)("ChargePoint", ChargePoint)("ChargeSpeed", ChargeSpeed);
}

void DirkAIStateManager::onStart() {
    HitAndRunBrain::onStart();
    HasPlayed = false;
    hasPlayedWalk = true;
}

void DirkAIStateManager::run(State state) { state == State::Charge ? charge() : HitAndRunBrain::run(state); }

void DirkAIStateManager::idle() {
    if (isDirk) clearPose(pose::Charge);
    showStanding();
}

void DirkAIStateManager::whileWalking() {
    // These two set off anew in every frame.
    if (isDirk || GymDorv) hasPlayedWalk = false;
    if (isDirk) considerCharge();
    HitAndRunBrain::whileWalking();
}

void DirkAIStateManager::setOff() {
    HitAndRunBrain::setOff();
    // Only a `GymDorv` who is not `isDirk` gets past this, and only within 6 units: at 5 the
    // charge pose replaces the walk, at 7 he keeps walking.
    if (isDirk || !GymDorv || _distFromPlayer > 6) return;
    log("At this point");
    clearPose(pose::Walking);
    setPose(pose::Charge);
}

void DirkAIStateManager::clearActionPoses() {
    HitAndRunBrain::clearActionPoses();
    clearPose(pose::Charge);
}

void DirkAIStateManager::considerAttack() {
    if (!HasEnteredMove || !enemyManager) return;
    if (FlyMode) {
        if (closeInToShoot()) beginAttack();
        return;
    }
    if (HasMovedToPlayer || !isAtSlot()) return;
    isAnimOff = true;
    _canAttack = true;
    if (isDirk) {
        // He is only passing his near slot on the way out.
        if (movement().DescideNo == ring::far && movement().distFromPoint > 1) return;
        if (!hasPose(pose::Walking)) clearPose(pose::Charge);
    }
    // A charge pose that is still on puts the attack off. For `isDirk` the line above has just
    // cleared it unless he is walking, so only a walk and a charge pose together hold him back.
    if (!hasPose(pose::Charge)) myState = State::attack;
}

void DirkAIStateManager::runStyle() {
    if (GymDorv) endChargeSoon();
    HitAndRunBrain::runStyle();
}

void DirkAIStateManager::considerLeaving() {
    if (isAwayFromSlot()) stopAttackSoon();
    if (FlyMode) {
        if (considerLanding()) log("Has moved to player fly mode");
        return;
    }
    if (IsRodorv) return considerHandThrow();
    if (attacks().AnimationPlaying) return;
    if (HasMovedToPlayer) {
        log("Move to player far point");
        canMoveToPlayer = true;
        retreat();
    } else if (isAwayFromSlot()) {
        if (isDirk) headForFarRing();
        myState = State::moveToPlayer;
    }
}

void DirkAIStateManager::reactToHit() {
    StopRoutine();
    if (isRuveve) return clearSlashes();
    if (isKim) return answerWithAmbush();

    clearSlashes();
    clearPose(pose::Charge);
    showStanding();
    movement().DescideNo = ring::far;
    if (owesCounter()) {
        GetAttack();
        waitTime = 0;
        // `GetAttack` may just have ended the counter and set `noOfHits` to 0, so the question is
        // asked again. While the counter is still owed, the wait below must not start.
        if (owesCounter()) return;
    }
    if (waitOutHit()) health().Invulnarable = false;
}

// Quirk: the hit state clears the slashes in every frame, so a counter's pose is on for one frame only. His clips
// therefore play to their end once they have begun.
void DirkAIStateManager::GetAttack() {
    squareUp();
    dropGuard();
    if (hasTurn()) {
        if (hasOpening()) {
            if (!attacks().knockDownIsDue()) {
                if (isReady()) beginSwing();
            } else if (mayStrike()) {
                beginKnockDown();
            }
            AnimationTimer = 0;
        }
        // A turn is spent even when there was no opening, so it is not saved up for a later frame.
        spendTurn();
    }
    advanceTimers();
    // Until the pose is due to end he stays in the hit state, and the next frame comes back here.
    if (!endPoseWhenDue()) return;
    isHit = false;
    noOfHits = 0;
    myState = State::moveToPlayer;
}

}  // namespace game
