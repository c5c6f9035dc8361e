// The thrower's five ways of attacking.
#include "engine/core/world.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/ranged/ranged_brain.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

bool RangedAIStateManager::hasTurn() const { return shouldAttack && _canAttack && !health().Invulnarable; }

// With `NoOfAIAttacks` at 2, two turns attack and the third steps back and restarts the count; at
// 0 every turn steps back.
bool RangedAIStateManager::routineStyle() {
    if (isHit || !shouldAttack || health().Invulnarable) return false;
    // Kept from before the turn is spent, because `_canAttack` can be raised again below and
    // attack() needs to know about this frame.
    const bool decides = _canAttack;
    if (decides) {
        if (NoOfAIAttacksCount < NoOfAIAttacks) {
            StartAttack();
            ++NoOfAIAttacksCount;
        } else {
            stepBack();
        }
        spendTurn();
    }
    timer += frameTime();
    if (timer > attacks().timeBetweenAttacks) _canAttack = true;
    return decides;
}

void RangedAIStateManager::stepBack() {
    NoOfAIAttacksCount = 0;
    // Gives approach() its full waiting time before melee may start again.
    waitToDeactivateMoveToAttack = 0;
    isMoveFromAttack = true;
    movement().DescideNo = ring::middle;
    myState = State::moveToPlayer;
}

// `AttackStyleAnim` picks the blow: 0 is Slash1 and 1 is Slash3. With 2 no blow starts, but the
// clean-up still clears Slash3 and the fall poses; other values only return to rest.
void RangedAIStateManager::strikeStyle() {
    const Name strike = AttackStyleAnim == 0 ? pose::Slash1 : pose::Slash3;
    const bool hasStrike = AttackStyleAnim == 0 || AttackStyleAnim == 1;
    if (hasTurn()) {
        if (hasStrike && hasOpening() && mayStrike() && !attacks().knockDownIsDue()) {
            setPose(strike);
            isAnimOff = false;
        }
        // The turn is spent even when no blow could start, so the next try waits for a new turn.
        spendTurn();
    }
    advanceTimers();
    // Everything below is the clean-up, reached once the pose has been up for `TimeToStopAttack`.
    if (AnimationTimer < TimeToStopAttack) return;

    if (hasStrike || AttackStyleAnim == 2) {
        clearPose(strike);
        if (!hasStrike) clearFallPoses();
        isAnimOff = true;
    }
    clearPose(pose::TakeDamage1);
    setPose(pose::Idle);
    AnimationTimer = 0;
}

void RangedAIStateManager::dashStyle() {
    if (hasTurn()) {
        // Sets how long the dash pose lasts before the clean-up below, which then drops to the
        // normal style and the middle ring.
        if (hasOpening()) TimeToStopAttack = 0.8F;
        if (hasOpening() && mayStrike()) beginDashPose(pose::Slash3);
        spendTurn();
    }
    timer += frameTime();
    AnimationTimer += frameTime();
    if (AnimationTimer < TimeToStopAttack) return;

    clearPoses({pose::TakeDamage1, pose::Slash3});
    restAfterPose();
    attackStyle = style::normal;
    movement().DescideNo = ring::middle;
}

void RangedAIStateManager::comboStyle() {
    if (hasTurn()) {
        if (hasOpening() && mayStrike()) start(ComboAttack());
        spendTurn();
    }
    // Leaves the combo style in the frame that entered it, while ComboAttack() plays on by itself.
    movement().DescideNo = ring::middle;
    movement().hasDecided = false;
    attackStyle = style::normal;
    advanceTimers();
}

// The times given add up to 1.5 seconds: 0.2 + 0.3 + 0.2 + 0.3 + 0.5.
Routine RangedAIStateManager::ComboAttack() {
    beginCombo();
    co_await holdPose(pose::Slash1, 0.2F);
    co_await seconds(0.3F);
    co_await holdPose(pose::Slash2, 0.2F);
    co_await seconds(0.3F);
    co_await holdPose(pose::Slash3, 0.5F);
    endCombo();
}

void RangedAIStateManager::throwStyle() {
    AttackStyleAnim = 0;
    if (health().Invulnarable || !CanTrow) return;
    // Lowered before the routine starts, since this runs every frame and would otherwise begin a
    // new throw each time. The routine raises it again after its rest.
    CanTrow = false;
    // The draw is 0 or 1, so both throws are equally likely.
    start(random().integer(0, 2) == 1 ? Targetshoot() : shoot());
}

// The next throw can come 3.8 seconds after this one began: 0.8 in release() and 3 of rest.
// Targetshoot() takes 6.8.
Routine RangedAIStateManager::shoot() {
    co_await release(pose::Slash1, throwpoint);
    co_await seconds(3);
    CanTrow = true;
}

Routine RangedAIStateManager::Targetshoot() {
    constexpr float markerAhead = 4;
    co_await release(pose::Slash2, firepoint);
    if (const ObjectRef attackPos = child(named::MyAttackPos)) {
        // The hit word is flipped while the thrower faces right, so it serves as the facing: from
        // x = 10 the marker lands at 14 when flipped and at 6 when not.
        const Vec2 Attackp = attackPos->position() + Vec2{movement().popupIsFlipped() ? markerAhead : -markerAhead, 0};
        world().create(target, Attackp, attackPos->rotation());
    }
    co_await seconds(6);
    CanTrow = true;
}

Routine RangedAIStateManager::release(Name pose, ObjectRef from) {
    health().Invulnarable = true;
    myAnim.raise(pose);
    co_await seconds(0.5F);
    // Something else may have cleared the pose during the wait, such as a fighter coming close;
    // then no projectile is made, but the rest of the routine still runs.
    if (myAnim.get(pose)) createAt(projectile, from);
    co_await seconds(0.3F);
    myAnim.clear(pose);
    health().Invulnarable = false;
}

}  // namespace game
