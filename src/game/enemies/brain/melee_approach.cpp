// How a brawler gets to its slot.
#include "game/enemies/brain/melee_brain.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

/// With the fighter this close, an enemy that still has approaches to make does not wait at its slot.
constexpr float crowdedDistance = 5;

}  // namespace

void MeleeBrain::listFields(Fields& fields) {
    EnemyBrain::listFields(fields);
    fields("enemyManager", enemyManager)("HasEnteredMove", HasEnteredMove)("NoOfPlayWalk", NoOfPlayWalk);
    fields("hasPlayedWalk", hasPlayedWalk)("canMoveToPlayer", canMoveToPlayer);
}

void MeleeBrain::listCalls(Calls& calls) {
    EnemyBrain::listCalls(calls);
    calls("StartWalkReference", &MeleeBrain::StartWalkReference)("StopWalkRoutine", &MeleeBrain::StopWalkRoutine);
    calls("StartComboReference", &MeleeBrain::StartComboReference)("StopCombo", &MeleeBrain::StopCombo);
}

void MeleeBrain::onStart() {
    EnemyBrain::onStart();
    IsKnockBack = false;
    enemyManager = true;
}

// The order matters. Whether it moved is settled first, because that sets canMoveToPlayer for
// walkOn. reviewArrival follows the walk and may withdraw hasDecided, so walking resumes on the
// next frame. FacePlayer comes after FaceMoveTarget and has the last word on where it looks.
void MeleeBrain::approach() {
    health().Invulnarable = false;
    movement().FindUnoccupiedSlot();
    movement().FaceMoveTarget();
    if (hasMoved()) {
        whileWalking();
    } else {
        whileStanding();
    }
    if (!movement().hasDecided) walkOn();
    reviewArrival();
    movement().FacePlayer();
    considerAttack();
}

void MeleeBrain::whileStanding() {
    if (!hasPlayedWalk) return;
    showStanding();
    clearActionPoses();
    canMoveToPlayer = false;
    // Only the first standing frame starts a pause. With longestStand at 3, frames one to three
    // count 1, 2 and 3, the third resets the count, and the fourth starts a new pause.
    if (NoOfPlayWalk++ == 0) StartWalkReference();
    // While time stands still no pause ends, so new ones would only pile up.
    if (traits_.longestStand > 0 && NoOfPlayWalk >= traits_.longestStand && frameTime() > 0) NoOfPlayWalk = 0;
}

void MeleeBrain::whileWalking() {
    if (!hasPlayedWalk) setOff();
    if (hasPose(pose::Walking)) {
        clearActionPoses();
        clearPose(pose::Idle);
    }
    movement().DecideCounterInSwitch = 0;
}

void MeleeBrain::setOff() {
    setPose(pose::Walking);
    if (traits_.walkingEndsPause) StopWalkRoutine();
    canMoveToPlayer = true;
    hasPlayedWalk = true;
    // Rearms the counting of a leg. With NoOfMoveBack at 2 this happens at counts 0, 1 and 2, and
    // at 3 HasEnteredMove stays set, so countLeg adds nothing more.
    if (movement().movebackAdd <= movement().NoOfMoveBack) HasEnteredMove = false;
}

void MeleeBrain::clearActionPoses() {
    clearSlashes();
    clearHurtPoses();
    clearFallPoses();
}

void MeleeBrain::walkOn() {
    countLeg();
    if (canMoveToPlayer) movement().MoveToPlayerTest();
}

// A leg begun nearer to the fighter than the slot distance stays uncounted until the gap has
// grown. Until then considerAttack returns early too, as it waits for the same flag.
void MeleeBrain::countLeg() {
    if (HasEnteredMove || _distFromPlayer < movement().distFromPoint) return;
    movement().movebackAdd += 1;
    HasEnteredMove = true;
}

void MeleeBrain::reviewArrival() {
    EnemyMovement& legs = movement();
    if (!legs.hasDecided) return;
    if (traits_.logsLastApproach && legs.movebackAdd >= legs.NoOfMoveBack) log("Has reached point of no return");
    // Applies only while approaches remain: with 1 of 2 made and the fighter at distance 5 it
    // walks on, with 2 of 2 it holds its place.
    if (legs.movebackAdd < legs.NoOfMoveBack && _distFromPlayer <= crowdedDistance) legs.hasDecided = false;
    if (_distFromPlayer >= traits_.chaseDistance) legs.hasDecided = false;
    if (std::exchange(legs.HasChangedDecition, false)) {
        legs.hasDecided = false;
        if (traits_.logsRedraw) log("HasEnteredMove reached point decide");
    }
}

void MeleeBrain::considerAttack() {
    if (!HasEnteredMove) return;
    closeInWhenDue();
    if (enemyManager && isAtSlot()) beginAttack();
}

// Runs before the slot check in considerAttack, and goes on choosing the near ring for as long as
// the count stays at the limit.
void MeleeBrain::closeInWhenDue() {
    if (movement().movebackAdd >= movement().NoOfMoveBack) movement().DescideNo = ring::near;
}

void MeleeBrain::StartWalkReference() { playWalk = start(StartWalk()); }

void MeleeBrain::StopWalkRoutine() { stop(std::exchange(playWalk, {})); }

// Permission to walk has to be given here. setOff also gives it, but runs only once hasMoved
// reports movement, and a brawler without permission takes no step of its own. Clearing
// hasPlayedWalk lets the next movement count as setting off and keeps whileStanding from
// withdrawing the permission before then.
Routine MeleeBrain::StartWalk() {
    co_await seconds(traits_.walkPause);
    NoOfPlayWalk = 0;
    hasPlayedWalk = false;
    canMoveToPlayer = true;
}

}  // namespace game
