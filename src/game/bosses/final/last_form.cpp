/*
 * Runs the attacks, retreats and hit reactions of the last form around one flag,
 * `HasMovedToPlayer`. A finished blow sets it through `endBlow`, which bars a new attack in
 * `considerAttack` and makes `considerLeaving` choose `fallBack`. Waiting out a hit clears it
 * again. The styles spend a turn to begin a pose and advance the timers in every frame, so a blow
 * usually ends in a later frame than it began.
 */
#include "game/bosses/final/last_form.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr float probeRadius = 15;
/// With the fighter this far away he walks up again.
constexpr float outOfReach = 5;
constexpr int hitsBeforeNewWait = 3;

}  // namespace

void MegaMindAIPhase3StateManager::listFields(Fields& fields) {
    LandlordBrain::listFields(fields);
    fields("HasMovedToPlayer", HasMovedToPlayer);
}

void MegaMindAIPhase3StateManager::onCollisionEnter(Object& other) {
    LandlordBrain::onCollisionEnter(other);
    if (other.hasTag(untagged)) turnBack(ringAfterWall());
}

void MegaMindAIPhase3StateManager::considerAttack() {
    if (!HasMovedToPlayer) LandlordBrain::considerAttack();
}

void MegaMindAIPhase3StateManager::onArrival() {
    // Flying, he arrives by his distance from the fighter and not at a slot, so the fighter is
    // marked as found here.
    if (FlyMode) attacks().hasPlayer = true;
    beginAttack();
}

// Unlike the other bodies he does not drop his guard to attack.
void MegaMindAIPhase3StateManager::attack() {
    squareUp(probeRadius);
    runStyle();
    if (isAnimOff) considerLeaving();
}

void MegaMindAIPhase3StateManager::runStyle() {
    if (FlyMode) return LandlordBrain::runStyle();
    switch (attackStyle) {
        case style::normal: return swingStyle();
        case style::dash: return chargeStyle();
        case style::combo: return flurryStyle();
        default: return LandlordBrain::runStyle();
    }
}

/// Spends his turn if he has one, and says whether a blow may start. With nobody found he lets a blow's time run out.
bool MegaMindAIPhase3StateManager::takeTurn() {
    if (!shouldAttack || !_canAttack) return false;
    // The turn is spent even if no blow follows, and the wait for the next one starts from 0.
    _canAttack = false;
    timer = 0;
    if (!attacks().hasPlayer) {
        isAnimOff = false;
        health().Invulnarable = false;
    }
    // False when nobody was found, as the branch above has just cleared `isAnimOff`, and also
    // while an earlier pose still runs.
    return isAnimOff;
}

void MegaMindAIPhase3StateManager::swingStyle() {
    if (takeTurn()) {
        attacks().knockDownIsDue() ? beginKnockDown() : beginSwing();
        AnimationTimer = 0;
    }
    advanceTimers();
    if (endPoseWhenDue() && isAnimOff) endBlow();
}

void MegaMindAIPhase3StateManager::chargeStyle() {
    // `takeTurn` stands first because it has effects: the turn is used up even when the later
    // tests forbid the dash.
    if (takeTurn() && attacks().attack && !health().isBeingKB) {
        beginDashPose(dashPose());
        movement().DashAttackCount += 1;
    }
    advanceTimers();
    // If nobody was found, `isAnimOff` is false without a dash, so the time still runs out here
    // and the blow ends.
    if (isAnimOff || AnimationTimer < TimeToStopKnockBack) return;
    endDash();
    endBlow();
}

Name MegaMindAIPhase3StateManager::dashPose() const { return entry(attacks().knockBackAnimations, 0); }

void MegaMindAIPhase3StateManager::flurryStyle() {
    if (shouldAttack && _canAttack) {
        if (!attacks().hasPlayer) endBlow();
        if (hasOpening()) tryCombo();
        spendTurn();
    }
    movement().DescideNo = ring::far;
    // The combo style lasts a single frame. From the next one `swingStyle` does the timing, unless
    // another style is chosen first.
    attackStyle = style::normal;
    advanceTimers();
}

void MegaMindAIPhase3StateManager::endBlow() {
    health().Invulnarable = false;
    HasMovedToPlayer = true;
}

void MegaMindAIPhase3StateManager::considerLeaving() {
    if (isAwayFromSlot()) stopAttackSoon();
    if (IsRodorv) return considerHandThrow();
    if (attacks().AnimationPlaying) return;
    // Tested before the distance, so after a blow he retreats however near the fighter is.
    // Otherwise he stays at 4.9 and walks up again at 5.
    if (HasMovedToPlayer) return fallBack();
    if (_distFromPlayer < outOfReach) return;
    log("Has moved to player fly mode");
    health().Invulnarable = false;
    setPose(pose::Walking);
    myState = State::moveToPlayer;
}

void MegaMindAIPhase3StateManager::fallBack() {
    log("Move to player far point");
    headForFarRing();
    movement().canMove = true;
    canMoveToPlayer = true;
    setPose(pose::Walking);
    start(MoveToPoint3());
}

Routine MegaMindAIPhase3StateManager::MoveToPoint3() { return endRetreat(2, ring::near); }

void MegaMindAIPhase3StateManager::reactToHit() {
    StopRoutine();
    movement().DescideNo = ring::far;
    if (noOfHits >= hitsBeforeNewWait) {
        // Clearing the count makes this branch run once for every three hits. Left at 3, it would
        // put `waitTime` back to 0 on each pass and the wait could not run out.
        noOfHits = 0;
        waitTime = 0;
        health().Invulnarable = true;
    }
    if (!waitOutHit()) return;
    clearSlashes();
    clearPose(pose::Walking);
    // Lets `considerAttack` act again, which it refuses to do while this is set.
    HasMovedToPlayer = false;
    myState = State::moveToPlayer;
}

}  // namespace game
