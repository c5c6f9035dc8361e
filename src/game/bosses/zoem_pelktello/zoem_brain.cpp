/*
 * Fights in sallies governed by `HasMovedToPlayer`. While it is down the brain may close in and
 * attack; the end of a swing, dash or combo raises it, and the brain then retreats until `walkOn`
 * finds the far ring near enough to lower it. A hit can interrupt this: `reactToHit` raises the
 * guard and lets `GetAttack` play an answer, after which `followUp` runs as the attack style.
 */
#include "game/bosses/zoem_pelktello/zoem_brain.h"

namespace game {

using namespace engine;

void ZoemAIStateManager::listNeeds(Needs& needs) {
    HitAndRunBrain::listNeeds(needs);
    needs.that(FarPointDist > 0, "a FarPointDist");
}

void ZoemAIStateManager::onCollisionEnter(Object& other) {
    HitAndRunBrain::onCollisionEnter(other);
    if (other.hasTag(untagged)) turnBack(ring::near);
}

void ZoemAIStateManager::whileStanding() {
    showStanding();
    HitAndRunBrain::whileStanding();
}

void ZoemAIStateManager::walkOn() {
    countLeg();
    if (!canMoveToPlayer) return;
    EnemyMovement& legs = movement();
    if (legs.DescideNo != ring::far) {
        log("Decide no 0 move to player");
        return legs.MoveToPlayerTest();
    }
    // The larger distance decides, so he walks on until both far points are closer than
    // `FarPointDist`: with 3, distances of 1 and 5 still move him.
    if (std::max(legs.distancefromfarpoint1, legs.distancefromfarpoint2) >= FarPointDist) {
        log("Decide no 1 move to far point");
        legs.MoveToPlayerTest();
    }
    // `considerAttack` refuses while this flag is up, so lowering it here is what allows the next
    // sally.
    if (legs.distanceToFarRing() <= FarPointDist) HasMovedToPlayer = false;
}

void ZoemAIStateManager::considerAttack() {
    if (HasEnteredMove && !HasMovedToPlayer && isAtSlot()) beginAttack();
}

void ZoemAIStateManager::runStyle() { attackStyle == style::own ? followUp() : HitAndRunBrain::runStyle(); }

void ZoemAIStateManager::followUp() {
    if (shouldAttack && _canAttack) {
        if (hasOpening()) {
            if (isReady()) {
                attacks().knockDownIsDue() ? beginKnockDown() : swing(1);
                health().Invulnarable = false;
            }
            AnimationTimer = 0;
        }
        // The turn is spent even if there was no opening or he was not ready; the timer restarts
        // only if there was an opening.
        spendTurn();
    }
    advanceTimers();
    // The flag is read beforehand because the test below asks which pose was ending, whatever
    // `endPoseWhenDue` leaves in it.
    const bool wasKnockDown = IsKnockBack;
    if (endPoseWhenDue() && wasKnockDown) health().Invulnarable = false;
}

// `which` counts from zero, so `swing(1)` plays the second pose. Counting the swing brings the
// knock-down closer: with `attacksBeforeKnockBack` at 3 and a count of 0, three swings go by
// before `knockDownIsDue` holds.
void ZoemAIStateManager::swing(int which) {
    AttackStyleAnim = which;
    ++attacks().attackCount;
    setPose(entry(attacks().attackAnimations, which));
    isAnimOff = false;
}

void ZoemAIStateManager::beginKnockDown() {
    HitAndRunBrain::beginKnockDown();
    AttackStyleAnim = 3;
}

void ZoemAIStateManager::endSwing() {
    HitAndRunBrain::endSwing();
    // `swing` lowers `isAnimOff`, so the retreat waits until the pose is really over.
    if (isAnimOff) HasMovedToPlayer = true;
}

void ZoemAIStateManager::endDash() {
    HitAndRunBrain::endDash();
    HasMovedToPlayer = true;
}

void ZoemAIStateManager::endCombo() {
    HitAndRunBrain::endCombo();
    HasMovedToPlayer = true;
}

void ZoemAIStateManager::considerLeaving() {
    if (!HasMovedToPlayer) return HitAndRunBrain::considerLeaving();
    if (isAwayFromSlot()) stopAttackSoon();
    if (attacks().AnimationPlaying) return;
    setPose(pose::Walking);
    retreat();
}

void ZoemAIStateManager::reactToHit() {
    StopRoutine();
    showStanding();
    movement().DescideNo = ring::far;
    if (owesCounter()) {
        attackStyle = style::own;
        isHit = false;
        health().Invulnarable = true;
        GetAttack();
        // `GetAttack` resets the hit count and the wait when its pose ends, so the answer may have
        // changed since the test above.
        if (owesCounter()) return;
    }
    if (waitOutHit()) movement().FacePlayer();
}

void ZoemAIStateManager::GetAttack() {
    squareUp(3, 1);
    // A new pose starts only when none is running; in other frames just the timers advance. The
    // turn is spent even when he may not strike.
    if (isAnimOff) {
        if (mayStrike() && attacks().knockDownIsDue()) {
            beginKnockDown();
        } else if (mayStrike()) {
            clearSlashes();
            swing(0);
        }
        AnimationTimer = 0;
        spendTurn();
    }
    advanceTimers();
    if (!endPoseWhenDue()) return;
    // Reached only when the pose has ended, so the guard raised in `reactToHit` lasts through the
    // answer.
    health().Invulnarable = false;
    waitTime = 0;
    noOfHits = 0;
    isHit = false;
    myState = State::attack;
}

}  // namespace game
