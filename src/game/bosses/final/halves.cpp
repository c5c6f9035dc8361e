/*
 * Gives the flying half and the legs their own steps on top of the shared brain. The flying half
 * handles one more state, `fly`, by moving straight to the `FlyPoint` of its movement component,
 * and its main shot also starts a volley that `Shot` keeps from overlapping. The legs arm
 * themselves on arrival by setting `_canAttack`, and spend it in a counter-attack that their
 * reaction to hits drives. Both reactions stop the running routine first and finish when
 * `waitOutHit` says so.
 */
#include "game/bosses/final/halves.h"

#include "game/bosses/final/landlord_movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

constexpr State topStates[] = {State::moveToPlayer,   State::idle,     State::attack, State::detect,
                               State::death,          State::moveAway, State::patrol, State::Hit,
                               State::moveAwayFromAI, State::fly,      State::decide};

/// Quirk: a step for each frame, so the flight is as fast as the frame rate.
constexpr float flightStep = 0.1F;
constexpr int hitsBeforeCounter = 3;
constexpr float counterProbeRadius = 10;

}  // namespace

MegaMind2TopAIStateManager::MegaMind2TopAIStateManager() : LandlordBrain(withFixedPoses(topStates)) {
    smallShotRest_ = 1;
}

void MegaMind2TopAIStateManager::listFields(Fields& fields) {
    LandlordBrain::listFields(fields);
    muzzles_.listFields(fields);
    fields("ShootPos2", ShootPos2)("ShootPos3", ShootPos3);
}

void MegaMind2TopAIStateManager::listCalls(Calls& calls) {
    LandlordBrain::listCalls(calls);
    calls("ShootEvent2", &MegaMind2TopAIStateManager::ShootEvent2);
    calls("ShootEvent3", &MegaMind2TopAIStateManager::ShootEvent3);
}

void MegaMind2TopAIStateManager::listNeeds(Needs& needs) {
    LandlordBrain::listNeeds(needs);
    needs.that(static_cast<bool>(object().childAt(homingPointIndex)), "an eighth child for its shots to fly to");
}

void MegaMind2TopAIStateManager::run(State state) { state == State::fly ? fly() : LandlordBrain::run(state); }

void MegaMind2TopAIStateManager::fly() {
    const auto wings = sibling<MegaMind2TopAiMovement>();
    // The step below is fixed rather than scaled by time, so without the test for a frame of no
    // length he would fly on while time stands still.
    if (!wings || !wings->FlyPoint || frameTime() == 0) return;
    const Vec2 goal = wings->FlyPoint->position();
    object().setPosition(moveTowards(object().position(), goal, flightStep));
    // Exact equality relies on the last, shorter step landing on the goal itself: from 0.25 away,
    // the distances left are 0.15, 0.05 and 0.
    if (object().position() == goal) myState = State::moveToPlayer;
}

void MegaMind2TopAIStateManager::approach() {
    log("flying to point");
    LandlordBrain::approach();
}

void MegaMind2TopAIStateManager::considerAttack() {
    if (HasEnteredMove) closeInWhenDue();
    LandlordBrain::considerAttack();
}

void MegaMind2TopAIStateManager::reactToHit() {
    StopRoutine();
    clearSlashes();
    movement().DescideNo = ring::far;
    restartWaitIfHit();
    if (waitOutHit()) clearPose(pose::Walking);
}

void MegaMind2TopAIStateManager::ShootEvent() {
    fireAtOwnPoint(ShootPos);
    // `std::exchange` sets the flag and returns its old value, so a call during a volley fires the
    // single shot alone. Six shots 0.5 s apart take 2.5 s and the rest after them 1 s, so
    // `HelpShoot` clears the flag about 3.5 s after it starts.
    if (!std::exchange(Shot, true)) start(HelpShoot());
}

void MegaMind2TopAIStateManager::fireAtOwnPoint(ObjectRef muzzle) const {
    launch(projectile, movement()._XDistFromPlayer < 0 ? Motion::HomeMirrored : Motion::Home, muzzle);
}

Routine MegaMind2TopAIStateManager::HelpShoot() {
    co_await volley(Handprojectile, muzzles_);
    co_await seconds(1);
    Shot = false;
}

// Takes the place of the base's `beginAttack`: arriving readies a blow but starts none.
void MegaMind2BottomAIStateManager::onArrival() {
    isAnimOff = true;
    _canAttack = true;
    movement().DescideNo = ring::far;
}

void MegaMind2BottomAIStateManager::patrol() {
    if (!movement().canRun) setPose(pose::Walking);
    movement().Patrol();
}

void MegaMind2BottomAIStateManager::reactToHit() {
    StopRoutine();
    movement().DescideNo = ring::far;
    if (noOfHits >= hitsBeforeCounter) {
        health().Invulnarable = true;
        AttackPlayer();
    } else {
        clearSlashes();
    }
    // Guard and count last until the wait is over and are reset together. A count left at 3 would
    // turn the next single hit into a counter-attack.
    if (!waitOutHit()) return;
    noOfHits = 0;
    health().Invulnarable = false;
    clearSlashes();
    setPose(pose::Walking);
    myState = State::patrol;
}

/// One frame of the counter-attack.
void MegaMind2BottomAIStateManager::AttackPlayer() {
    attacks().probe(counterProbeRadius);
    movement().FacePlayer();
    if (shouldAttack && _canAttack) {
        setPose(pose::Slash1);
        isAnimOff = false;
        // Spent at once, or the next frame would begin the swing again and put `AnimationTimer`
        // back to 0 before it could reach `TimeToStopAttack`.
        _canAttack = false;
        AnimationTimer = 0;
        timer = 0;
    }
    advanceTimers();
    // With `isAnimOff` set no swing is running, so there is no pose to end.
    if (isAnimOff || AnimationTimer < TimeToStopAttack) return;
    clearPoses({pose::TakeDamage1, pose::Slash1});
    restAfterPose();
}

}  // namespace game
