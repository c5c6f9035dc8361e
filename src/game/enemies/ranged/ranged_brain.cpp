/*
 * Drives the thrower between approaching and attacking. approach() has the movement part claim a
 * slot and walk, and switches to attacking once the far spot is reached or a slot allows melee.
 * attack() runs the current style and then lets the distance to the fighter pick the next one. The
 * two share `hasDecided` and `DescideNo` on the movement part, and a hit resets both to an
 * undecided far ring.
 */
#include "game/enemies/ranged/ranged_brain.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

// Between this and `throwFrom` no rule applies: at 3.8 the thrower keeps the style it had, which
// stops it flickering between fists and throws.
constexpr float meleeUpTo = 3.5F;
constexpr float throwFrom = 4;
constexpr float tooFar = 10;
constexpr float stepBackTime = 12;

}  // namespace

void RangedAIStateManager::listFields(Fields& fields) {
    EnemyBrain::listFields(fields);
    fields("NoOfAIAttacks", NoOfAIAttacks)("projectile", projectile)("target", target);
    fields("throwpoint", throwpoint)("firepoint", firepoint)("myAnim", myAnim)("CanTrow", CanTrow);
}

void RangedAIStateManager::onAssembled() {
    EnemyBrain::onAssembled();
    if (!myAnim) myAnim = sibling<Animator>();
}

void RangedAIStateManager::onTriggerEnter(Object& other) {
    if (!noteEnemy(other)) return;
    setPose(pose::Walking);
    LoopTruAI();
}

void RangedAIStateManager::onCollisionEnter(Object& other) {
    if (other.hasTag(untagged) || other.hasTag(tag::Bounds)) turnBack(ring::near);
    noteBump(other);
}

void RangedAIStateManager::approach() {
    EnemyMovement& legs = movement();
    health().Invulnarable = false;
    clearSlashes();
    clearPose(pose::Idle);
    legs.FindUnoccupiedSlot();
    if (!legs.hasDecided) legs.MoveToPlayerTest();
    // Has to follow the walk: the thrower's slot search clears `hasDecided` in the far ring and
    // the walk raises it again on arrival, so this sees the result of the same frame.
    if (legs.hasDecided && legs.DescideNo == ring::far) {
        log("Has reached the has dicided");
        myState = State::attack;
    }
    setPose(pose::Walking, hasMoved());
    legs.FacePlayer();

    // After stepping back, or once decided, melee does not start from here; the time is counted
    // instead. When 12 seconds are full the count restarts and the step back is over.
    if (isMoveFromAttack || legs.hasDecided) {
        waitToDeactivateMoveToAttack += frameTime();
        if (waitToDeactivateMoveToAttack < stepBackTime) return;
        waitToDeactivateMoveToAttack = 0;
        isMoveFromAttack = false;
    } else if (isAtSlot()) {
        beginAttack();
    }
}

void RangedAIStateManager::attack() {
    squareUp(1);
    bool hasJustDecided = false;
    switch (attackStyle) {
        case style::none: hasJustDecided = routineStyle(); break;
        case style::normal: strikeStyle(); break;
        case style::dash: dashStyle(); break;
        case style::combo: comboStyle(); break;
        case style::own: throwStyle(); break;
        default: break;
    }
    // Comes after the style has run, so the choice shows in the next frame. It also overrules a
    // style that the finished one has just set, if the distance calls for another.
    chooseStyleByDistance();
    if (isAnimOff && !movement().hasDecided) considerLeaving(hasJustDecided);
}

void RangedAIStateManager::chooseStyleByDistance() {
    if (_distFromPlayer <= meleeUpTo) {
        _canAttack = true;
        attackStyle = style::normal;
        hasEnterdDistAtt = true;
        if (!std::exchange(hasEnterdDist, false)) return;
        // The first frame at close range fills the timer, so strikeStyle() reaches its clean-up at
        // once and goes to rest from there.
        AnimationTimer = TimeToStopAttack;
        // The throws use these two poses, and release() lets go of the projectile only if its pose
        // is still up. Clearing them here calls off a throw in its first half second.
        myAnim.clear({pose::Slash1, pose::Slash2});
    } else if (_distFromPlayer >= tooFar) {
        isAnimOff = true;
        attacks().clearAttackPoses();
        movement().DescideNo = ring::far;
        resumeApproach();
    } else if (_distFromPlayer >= throwFrom) {
        attackStyle = style::own;
        AttackStyleAnim = 0;
        hasEnterdDist = true;
        // Done only on the change from close range; repeating it each frame would wipe the pose of
        // the throw that follows.
        if (std::exchange(hasEnterdDistAtt, false)) myAnim.clear({pose::Slash1, pose::Slash2});
    }
}

void RangedAIStateManager::considerLeaving(bool hasJustDecided) {
    if (!isAwayFromSlot()) return;
    // An attack started in this very frame is not told to stop.
    if (!hasJustDecided) stopAttackSoon();
    if (!attacks().AnimationPlaying) resumeApproach();
}

void RangedAIStateManager::resumeApproach() {
    showWalking();
    myState = State::moveToPlayer;
}

void RangedAIStateManager::reactToHit() {
    StopRoutine();
    clearSlashes();
    showStanding();
    movement().DescideNo = ring::far;
    movement().hasDecided = false;
    restartWaitIfHit();
    waitOutHit();
}

}  // namespace game
