// Eddy's move at a near slot, and the retreat that follows it.
#include "game/bosses/william_eddy/eddy/eddy_brain.h"
#include "game/bosses/william_eddy/eddy/eddy_moves.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

/// `AttackStyleAnim` counts the swings from 0 and the finishing moves from here.
constexpr int firstFinisher = 5;

// Swings 0 to 3 index the table directly. Finisher 5 becomes 5 - 5 + 4 = 4, which is Slash4, and 6
// becomes 5, which is Slash7. Any number outside the table, even a negative one that the cast
// makes huge, yields an empty name.
Name poseOfMove(int number) {
    const auto index =
        static_cast<std::size_t>(number < firstFinisher ? number : number - firstFinisher + eddy::swings);
    return index < eddy::moves.size() ? eddy::moves[index] : Name();
}

}  // namespace

// Unlike a street enemy he turns before he probes, so a fighter who has slipped behind him is found at once.
void BossEddyAIStateManager::attack() {
    movement().FacePlayer();
    MeleeBrain::attack();
}

// He stays as guarded as he was; only the laugh has to go.
void BossEddyAIStateManager::dropGuard() { clearPose(pose::Idle2); }

// A style between none and combo is set back to normal at the cost of this frame; normal is the
// one style in which he moves.
void BossEddyAIStateManager::runStyle() {
    if (attackStyle != style::normal) {
        if (attackStyle >= style::none && attackStyle <= style::combo) attackStyle = style::normal;
        return;
    }
    takeTurn(0, true);
    // Copied before the move is ended, so the clean-up below does not depend on what
    // finishKnockDown() does to the flag.
    const bool isFinisher = IsKnockBack;
    if (!endMoveWhenDue()) return;
    clearPoses(attacks().attackAnimations);
    if (isFinisher) clearPoses(attacks().knockBackAnimations);
    // A draw of 2 had no pose, so there is none to clear.
    if (ComboStyle < eddy::finishers) clearPose(poseOfMove(firstFinisher + ComboStyle));
    // This is what makes considerLeaving() send him to the far ring after a single move.
    HasMovedToPlayer = true;
}

// The turn is spent and the timers advance even if he has no opening or may not move. A caller
// that passes false for `isOnHisFeet` thus lets time run without starting anything.
void BossEddyAIStateManager::takeTurn(int firstSwing, bool isOnHisFeet) {
    if (hasTurn() && hasOpening()) {
        AnimationTimer = 0;
        const bool mayMove = isOnHisFeet && attacks().attack;
        if (mayMove && attacks().knockDownIsDue()) {
            // Draws 0, 1 or 2. With 2 the knock-down state is still entered, but no pose begins.
            ComboStyle = random().integer(0, eddy::finishers + 1);
            IsKnockBack = true;
            if (ComboStyle < eddy::finishers) beginMove(firstFinisher + ComboStyle);
        } else if (mayMove) {
            ++attacks().attackCount;
            beginMove(random().integer(firstSwing, eddy::swings));
        }
    }
    if (hasTurn()) spendTurn();
    advanceTimers();
}

// The number is kept because endMoveWhenDue() needs it to clear the same pose again.
void BossEddyAIStateManager::beginMove(int number) {
    AttackStyleAnim = number;
    setPose(poseOfMove(number));
    isAnimOff = false;
}

// A finisher is measured against TimeToStopKnockBack, a swing against TimeToStopAttack; with
// isAnimOff set there is no move to end. The end of a move also lifts the invulnerability that a
// hit may have left.
bool BossEddyAIStateManager::endMoveWhenDue() {
    if (isAnimOff || AnimationTimer < (IsKnockBack ? TimeToStopKnockBack : TimeToStopAttack)) return false;
    clearPoses({pose::TakeDamage1, poseOfMove(AttackStyleAnim)});
    health().Invulnarable = false;
    IsKnockBack ? finishKnockDown() : restAfterPose();
    return true;
}

// The stop for a distant fighter is requested first, but nothing else happens while an attack
// animation plays. After a finished move he retreats whatever the distance; otherwise he sets off
// only if his slot has moved away.
void BossEddyAIStateManager::considerLeaving() {
    if (movement().DistanceFromPoint() >= attacks().distanceToSwitchFromAttackToMove) stopAttackSoon();
    if (attacks().AnimationPlaying) return;
    if (HasMovedToPlayer) {
        log("Move to player far point");
        headForFarRing();
        movement().canMove = true;
        canMoveToPlayer = true;
        start(MoveToPoint3());
        setOffAgain();
    } else if (isAwayFromSlot()) {
        movement().hasDecided = true;
        setOffAgain();
    }
}

void BossEddyAIStateManager::setOffAgain() {
    clearPose(pose::TakeDamage1);
    clearFallPoses();
    setPose(pose::Idle);
    setPose(pose::Walking);
    myState = State::moveToPlayer;
}

Routine BossEddyAIStateManager::MoveToPoint3() { return endRetreat(2, ring::near); }

void BossEddyAIStateManager::BasicAttackPlayer() { answer(0, true); }

// Uses the same pair of takeTurn() and endMoveWhenDue() as runStyle(), but returns to moveToPlayer
// as soon as the move ends, without waiting for considerLeaving(). While he is being knocked back
// he begins no move.
void BossEddyAIStateManager::answer(int firstSwing, bool logsStop) {
    dropGuard();
    squareUp();
    takeTurn(firstSwing, !health().isBeingKB);
    const bool isFinisher = IsKnockBack;
    if (!endMoveWhenDue()) return;
    if (logsStop && !isFinisher) log("Stop hit");
    log(isFinisher ? "Has reached Knock Attack " : "Has reached Normal Attack ");
    // Lets reactToHit() start a fresh hold at the next hit.
    PlayedLaugh = false;
    isHit = false;
    waitTime = 0;
    myState = State::moveToPlayer;
}

// Both finishers are cleared, whichever was drawn.
void BossEddyAIStateManager::endCombo() {
    clearPoses({pose::Slash4, pose::Slash7});
    MeleeBrain::endCombo();
}

// Clears whatever move is showing when the second is over, including one begun during the wait.
// The throw is not in the table, so its pose stays.
Routine BossEddyAIStateManager::SwitchOff() {
    co_await seconds(1);
    clearPoses(eddy::moves);
    clearFallPoses();
    setPose(pose::Idle);
}

}  // namespace game
