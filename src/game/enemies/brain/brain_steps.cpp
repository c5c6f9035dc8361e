// The small steps and timed routines from which every kind of brain builds its states.
#include "engine/core/world.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// The old position is swapped out and compared in one step, so two calls in one frame would make
// the second see no movement. The timePassed_ that is read belongs to the previous call, because a
// step taken in that frame only shows up in this one. If the position is unchanged and that
// earlier frame had no length, moving_ keeps its last value.
bool EnemyBrain::hasMoved() {
    curPos = object().position();
    const bool isElsewhere = std::exchange(lastPos, curPos) != curPos;
    // A step of no length says nothing: otherwise every hit-stop would halt the whole crowd for a second.
    const bool couldHaveMoved = std::exchange(timePassed_, frameTime() > 0);
    if (isElsewhere || couldHaveMoved) moving_ = isElsewhere;
    return moving_;
}

void EnemyBrain::beginAttack() {
    isAnimOff = true;
    _canAttack = true;
    myState = State::attack;
}

void EnemyBrain::squareUp(float probeRadius, float probeLength) {
    attacks().probe(probeRadius, probeLength);
    movement().FacePlayer();
    showStanding();
}

bool EnemyBrain::hasOpening() const { return attacks().hasPlayer && isAnimOff; }

bool EnemyBrain::mayStrike() const { return attacks().attack && !health().isBeingKB && !attacks().playerInvurlnable; }

// The flag and the timer have to be reset together. If the timer kept its old value, advanceTimers
// would hand the turn back in the same frame.
void EnemyBrain::spendTurn() {
    _canAttack = false;
    movement().HasPlayer = false;
    timer = 0;
}

void EnemyBrain::advanceTimers() {
    timer += frameTime();
    AnimationTimer += frameTime();
    // The timer is not reset here but in spendTurn, so an unused turn stays available. With a
    // pause of 2 seconds, a timer at exactly 2 does not yet give the turn.
    if (timer > attacks().timeBetweenAttacks) _canAttack = true;
}

void EnemyBrain::beginDashPose(Name pose) {
    setPose(pose);
    clearFallPoses();
    isAnimOff = false;
}

void EnemyBrain::restAfterPose() {
    clearFallPoses();
    setPose(pose::Idle);
    isAnimOff = true;
    AnimationTimer = 0;
}

void EnemyBrain::beginCombo() {
    log("Has enetered combo attack");
    clearFallPoses();
    movement().canMove = false;
    health().Invulnarable = true;
    isAnimOff = false;
}

void EnemyBrain::endCombo() {
    clearFallPoses();
    movement().canMove = true;
    health().Invulnarable = false;
    isAnimOff = true;
    AnimationTimer = 0;
}

bool EnemyBrain::isAtSlot() const { return movement().DistanceFromPoint() <= attacks().distanceToStartAttackingPlayer; }

// This limit is separate from the one in isAtSlot. Where it is the larger, say 3 against 1, an
// enemy at distance 2 neither starts an attack nor leaves one, which keeps it from flickering
// between the two states.
bool EnemyBrain::isAwayFromSlot() const {
    return movement().DistanceFromPoint() > attacks().distanceToSwitchFromAttackToMove;
}

bool EnemyBrain::fighterIsWithin(float reach) const {
    return _distFromPlayer >= movement().distFromPoint && _distFromPlayer <= reach;
}

// With a wait of 2.5 and frames of 0.5 seconds, the fifth call returns true. Clearing isHit is
// part of leaving, because onFrame would otherwise force the hit state again on the next frame.
bool EnemyBrain::waitOutHit() {
    waitTime += frameTime();
    if (waitTime < waitTimeToAttack) return false;
    waitTime = 0;
    isHit = false;
    myState = State::attack;
    return true;
}

// Reading the count also empties it, so several hits since the last call restart the wait once,
// and a call without a new hit leaves it running.
void EnemyBrain::restartWaitIfHit() {
    if (std::exchange(noOfHits, 0) != 0) waitTime = 0;
}

void EnemyBrain::turnBack(int ring) {
    log("Its Untagged");
    movement().DescideNo = ring;
    myState = State::moveToPlayer;
}

void EnemyBrain::vanish() const {
    health().Invulnarable = true;
    health().setEnabled(false);
}

void EnemyBrain::teleportTo(ObjectRef goal) const {
    if (goal) object().setPosition(goal->position());
}

bool EnemyBrain::noteEnemy(Object& other) {
    if (!other.hasTag(tag::Enemy)) return false;
    AI.emplace_back(other);
    return true;
}

void EnemyBrain::noteBump(const Object& other) const {
    if (other.hasTag(tag::Enemy)) log("Has reached collision boxoffice");
}

void EnemyBrain::LoopTruAI() {
    constexpr Vec2 diagonal{4, 4};
    constexpr float shoveSpeed = 10;
    for (const ObjectRef enemy : AI) {
        if (!enemy || !Blocker1 || !Blocker2) continue;
        const float toFirst = distance(*enemy, *Blocker1);
        const float toSecond = distance(*enemy, *Blocker2);
        if (toFirst == toSecond) continue;
        const Vec2 from = enemy->position();
        enemy->setPosition(
            moveTowards(from, toFirst > toSecond ? from + diagonal : from - diagonal, shoveSpeed * frameTime()));
    }
    AI.clear();
}

void EnemyBrain::StartAttack() {
    EnemyAttack& own = attacks();
    AttackStop = start(own.AttackPlayer(own.damage, own.knockBackDamage, own.attackAnimations, own.knockBackAnimations,
                                        own.timeIntoAnimationToDamage, own.timeAfterDamageToStopAnimation, false));
}

// The member is emptied as the handle is taken out, so a later call does not stop the same routine
// again.
void EnemyBrain::StopRoutine() { stop(std::exchange(AttackStop, {})); }

void EnemyBrain::recoverFromBlock() {
    health().Invulnarable = false;
    movement().canMove = true;
    attacks().attackCount = 0;
    shouldAttack = true;
}

// The caller may ask in frame after frame, so the limit decides by the world clock whether another
// routine starts. AnimationPlaying then falls after stopAttackDelay_ seconds, not at once.
void EnemyBrain::stopAttackSoon() {
    if (stops_.allows(world().clock())) start(StopAiAttack());
}

Routine EnemyBrain::StopAiAttack() { return stopAnimation(stopAttackDelay_); }

Routine EnemyBrain::stopAnimation(float anim) {
    co_await seconds(anim);
    attacks().AnimationPlaying = false;
}

Routine EnemyBrain::WaitAbit() {
    co_await seconds(2.5F);
    showWalking();
    myState = engagedState();
}

Routine EnemyBrain::ActivateAttack(float timebetweenAttack) {
    co_await seconds(timebetweenAttack);
    _canAttack = true;
}

// Everything after the wait happens in one go, so no frame sees the enemy free to attack while the
// stagger pose is still set.
Routine EnemyBrain::WaitforBlock() {
    co_await seconds(0.4F);
    clearPose(pose::TakeDamage1);
    isAnimOff = true;
    recoverFromBlock();
}

// reviewArrival consumes the same flag. If this wait ends first, the approach never sees that the
// ring was drawn anew.
Routine EnemyBrain::ActivateDecide(float Time) {
    co_await seconds(Time);
    movement().HasChangedDecition = false;
}

}  // namespace game
