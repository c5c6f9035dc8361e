/*
 * Runs one state of an enemy in each frame and moves it from state to state. A frame first takes
 * over the fighter's distance from the movement part, then lets a pending hit replace the state,
 * runs that state's step and finally checks for death. The steps for detecting, moving away and
 * patrolling share the movement part's slots and the radius sensor's verdict, and hand over by
 * writing myState, which takes effect on the next frame. Approach, attack and hit reaction come
 * from the derived brain. Scene data and named calls address states by their place in states_,
 * which differs between kinds.
 */
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/radius_sensor.h"

namespace game {

using namespace engine;

void EnemyBrain::listFields(Fields& fields) {
    std::vector<std::string_view> names;
    names.reserve(states_.size());
    for (const State state : states_) names.push_back(nameInData(state));
    int number = stateNumber();
    fields("myState", number, names);
    // Only a changed number is applied. A state that is not in states_ has the number
    // states_.size(), and passing that to Transition would replace it with moveAwayFromAI although
    // nobody had asked for a change.
    if (number != stateNumber()) Transition(number);

    fields("attackStyle", attackStyle)("AttackStyleAnim", AttackStyleAnim)("FlyMode", FlyMode);
    fields("TimeToStopAttack", TimeToStopAttack)("TimeToStopKnockBack", TimeToStopKnockBack);
    fields("waitTimeToAttack", waitTimeToAttack)("shouldAttack", shouldAttack)("_canAttack", _canAttack);
    fields("isAnimOff", isAnimOff)("isHit", isHit)("noOfHits", noOfHits)("curPos", curPos)("lastPos", lastPos);
    fields("waitTime", waitTime)("timer", timer)("AnimationTimer", AnimationTimer)("AI", AI);
}

void EnemyBrain::listCalls(Calls& calls) {
    calls("Transition", &EnemyBrain::Transition)("LoopTruAI", &EnemyBrain::LoopTruAI);
    calls("StartAttack", &EnemyBrain::StartAttack)("StopRoutine", &EnemyBrain::StopRoutine);
    calls("WaitAbit", &EnemyBrain::WaitAbit)("WaitforBlock", &EnemyBrain::WaitforBlock);
    calls("stopAnimation", &EnemyBrain::stopAnimation)("ActivateAttack", &EnemyBrain::ActivateAttack);
    calls("ActivateDecide", &EnemyBrain::ActivateDecide);
}

void EnemyBrain::listNeeds(Needs& needs) {
    EnemyPart::listNeeds(needs);
    needs.sibling<RadiusSensor>("radius sensor");
}

void EnemyBrain::onAssembled() { _aiRadius = sibling<RadiusSensor>(); }

void EnemyBrain::onStart() {
    Blocker1 = findByName(named::Blocker1);
    Blocker2 = findByName(named::Blocker2);
    clearFallPoses();
}

void EnemyBrain::onFrame() {
    _distFromPlayer = movement().distFromPlayer;
    if (mustReactToHit()) myState = State::Hit;
    run(myState);
    // This comes after the step so that it overrides whatever state the step chose. The slots are
    // therefore given up on the next frame at the earliest, when the death state runs.
    if (health().CurrentHealth <= 0) myState = State::death;
}

void EnemyBrain::run(State state) {
    switch (state) {
        case State::moveToPlayer: return approach();
        case State::idle: return idle();
        case State::attack: return attack();
        case State::detect: return detect();
        case State::death: return UnassignPositionPoints();
        case State::moveAway: return moveAway();
        case State::patrol: return patrol();
        case State::Hit: return reactToHit();
        default: return;
    }
}

void EnemyBrain::Transition(int targetState) {
    // A number that is no state leaves it standing, as this state does.
    const bool exists = targetState >= 0 && static_cast<std::size_t>(targetState) < states_.size();
    myState = exists ? states_[static_cast<std::size_t>(targetState)] : State::moveAwayFromAI;
}

// For a state outside the numbering, find returns the end, so the result is one past the last
// valid number: 5 where there are five states.
int EnemyBrain::stateNumber() const { return static_cast<int>(std::ranges::find(states_, myState) - states_.begin()); }

void EnemyBrain::idle() { setPose(pose::Idle); }

// The sensor has to look before playerInRange is read, or the answer would be a frame old. Without
// a sensor no fighter is ever in range, and only the move-away check can change the state.
void EnemyBrain::detect() {
    if (_aiRadius) _aiRadius->DetectPlayerInRadius();
    if (playerInRange()) {
        findSlot();
        if (movement().isAssignedPoint) {
            showWalking();
            myState = engagedState();
        }
    }
    // Being second, this check wins over the engaged state set above: an enemy that got a slot but
    // stands in the fighter's space without walking backs off first.
    if (!movement().isWalking && movement().inPlayerSpace) myState = State::moveAway;
    movement().FacePlayer();
}

void EnemyBrain::moveAway() {
    movement().MoveAway();
    findSlot();
    showWalking();
    if (!movement().isAssignedPoint) return;
    findSlot();
    myState = State::detect;
}

// Unlike detect, this goes straight to moveToPlayer without asking engagedState or waiting for a
// slot to be assigned, and it takes the first step in the same frame.
void EnemyBrain::patrol() {
    if (!movement().canRun) setPose(pose::Walking);
    movement().Patrol();
    if (!playerInRange()) return;
    movement().canRun = false;
    movement().FindClosestUnoccupiedSlot();
    showWalking();
    movement().MoveToPlayer();
    myState = State::moveToPlayer;
}

void EnemyBrain::findSlot() { movement().FindUnoccupiedSlot(); }

bool EnemyBrain::playerInRange() const { return _aiRadius && _aiRadius->playerInRange; }

void EnemyBrain::UnassignPositionPoints() const { movement().UnassignPositionPoints(); }

}  // namespace game
