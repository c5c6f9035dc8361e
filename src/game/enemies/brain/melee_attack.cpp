// Which pose a brawler plays at its slot, and for how long. The clips' impact events do the damage.
#include "game/enemies/brain/melee_brain.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// The style may begin or end a pose, so isAnimOff is read after it. While a pose runs the enemy
// does not leave, however far it is from its slot.
void MeleeBrain::attack() {
    squareUp();
    dropGuard();
    runStyle();
    if (isAnimOff) considerLeaving();
}

void MeleeBrain::dropGuard() { health().Invulnarable = false; }

void MeleeBrain::runStyle() {
    switch (attackStyle) {
        // Choosing a style takes up this frame, so the first swing can come on the next one at the
        // earliest.
        case style::none: attackStyle = style::normal; return;
        case style::normal: return normalStyle();
        case style::dash: return dashStyle();
        case style::combo: return comboStyle();
        default: return;
    }
}

void MeleeBrain::normalStyle() {
    if (hasTurn()) {
        if (hasOpening()) {
            if (mayStrike()) attacks().knockDownIsDue() ? beginKnockDown() : beginSwing();
            AnimationTimer = 0;
        }
        spendTurn();
    }
    advanceTimers();
    endPoseWhenDue();
}

const Poses& MeleeBrain::swingPoses() const {
    static const Poses slashes{pose::Slash1, pose::Slash2};
    return traits_.fixedPoses ? slashes : attacks().attackAnimations;
}

Name MeleeBrain::knockDownPose() const {
    return traits_.fixedPoses ? pose::Slash3 : entry(attacks().knockBackAnimations, 0);
}

// The drawn number is kept because endSwing needs it to clear the same pose. The count goes up
// before the early return, so knockDownIsDue can take the draw into account even if no pose is
// shown.
void MeleeBrain::beginSwing() {
    AttackStyleAnim = random().index(swingPoses());
    ++attacks().attackCount;
    if (AttackStyleAnim >= traits_.swingPoses) return;
    setPose(entry(swingPoses(), AttackStyleAnim));
    isAnimOff = false;
}

void MeleeBrain::beginKnockDown() {
    AttackStyleAnim = 2;
    setPose(knockDownPose());
    IsKnockBack = true;
    isAnimOff = false;
}

// IsKnockBack selects both the time limit and the ending. With limits of 0.5 and 1.2, a pose at
// 0.8 seconds ends if it is a swing and runs on if it is the knock-down.
bool MeleeBrain::endPoseWhenDue() {
    if (isAnimOff || AnimationTimer < (IsKnockBack ? TimeToStopKnockBack : TimeToStopAttack)) return false;
    IsKnockBack ? endKnockDown() : endSwing();
    return true;
}

void MeleeBrain::endSwing() {
    clearLeftoverPose(false);
    const bool isSwing = AttackStyleAnim < traits_.swingPoses;
    if (isSwing) clearPose(entry(swingPoses(), AttackStyleAnim));
    restAfterPose();
    // Has to follow restAfterPose, which sets the flag to true in every case and would undo a
    // false written earlier.
    isAnimOff = isSwing || traits_.swingTimeEndsAnyPose;
}

void MeleeBrain::endKnockDown() {
    clearPoses({pose::TakeDamage1, knockDownPose()});
    finishKnockDown();
}

// Setting the count to zero makes the swings towards the next knock-down start afresh. IsKnockBack
// has to fall as well, or the next swing would be timed and ended as a knock-down.
void MeleeBrain::finishKnockDown() {
    IsKnockBack = false;
    attacks().attackCount = 0;
    restAfterPose();
}

void MeleeBrain::clearLeftoverPose(bool /*afterDash*/) { clearPose(pose::TakeDamage1); }

void MeleeBrain::dashStyle() {
    if (hasTurn() && !health().Invulnarable) {
        if (hasOpening() && mayStrike()) {
            // Quirk: the pose timer runs on from before, so a dash after a long wait is cut short.
            beginDashPose(dashPose());
            movement().DashAttackCount += 1;
        }
        spendTurn();
    }
    advanceTimers();
    if (!isAnimOff && AnimationTimer >= TimeToStopKnockBack) endDash();
}

Name MeleeBrain::dashPose() const { return pose::Slash3; }

// With NoofDashAttack at 2, the first dash ends at count 1 and the style stays, so the next turn
// dashes again. The second reaches 2, which sends the enemy to the near ring and back to normal
// swings.
void MeleeBrain::endDash() {
    clearLeftoverPose(true);
    clearPose(dashPose());
    restAfterPose();
    if (movement().DashAttackCount < movement().NoofDashAttack) return;
    movement().DescideNo = ring::near;
    attackStyle = style::normal;
}

// The style lasts a single frame, whether or not a combo came of it. The combo itself runs on as a
// routine, and the far ring is already chosen for when the enemy next moves.
void MeleeBrain::comboStyle() {
    if (hasTurn() && !health().Invulnarable) {
        if (hasOpening()) tryCombo();
        spendTurn();
    }
    movement().DescideNo = ring::far;
    attackStyle = style::normal;
    advanceTimers();
}

// The old combo is stopped before the checks, so two never run side by side, and a blocking enemy
// loses its combo without getting a new one.
void MeleeBrain::tryCombo() {
    StopCombo();
    if (!attacks().blocking && mayStrike()) StartComboReference(TimeToStopAttack);
}

// Leaving takes two stages: stopAttackSoon arranges for AnimationPlaying to fall, and a later
// frame that finds it down, with the enemy still away from its slot, changes the state.
void MeleeBrain::considerLeaving() {
    if (!isAwayFromSlot()) return;
    stopAttackSoon();
    if (!attacks().AnimationPlaying) leaveAttack();
}

// Keeping hasDecided set means the approach takes no step until reviewArrival withdraws it.
// headForFarRing clears it instead, so there the walk can begin at once.
void MeleeBrain::leaveAttack() {
    movement().hasDecided = true;
    myState = State::moveToPlayer;
}

void MeleeBrain::headForFarRing() {
    movement().DescideNo = ring::far;
    movement().hasDecided = false;
    myState = State::moveToPlayer;
}

Routine MeleeBrain::endRetreat(float delay, int ring) {
    co_await seconds(delay);
    HasMovedToPlayer = false;
    movement().DescideNo = ring;
}

void MeleeBrain::StartComboReference(float TimeToStopAnimation) { ComboPlay = start(ComboAttack(TimeToStopAnimation)); }

// A stopped routine never reaches endCombo, so isAnimOff is restored here. Without that,
// hasOpening would stay false and no new attack could begin.
void MeleeBrain::StopCombo() {
    if (!ComboPlay) return;
    stop(std::exchange(ComboPlay, {}));
    isAnimOff = true;
}

// With swings of 0.5, a gap of 0.2 and a knock-down of 0.8 seconds, the waits add up to 2 * (0.5 +
// 0.2) + 0.8 = 2.2. The gap follows the first two blows only, as endCombo comes directly after the
// third.
Routine MeleeBrain::ComboAttack(float TimeToStopAnimation) {
    beginCombo();
    for (const Name blow : {pose::Slash1, pose::Slash2}) {
        co_await holdPose(blow, TimeToStopAnimation);
        if (traits_.comboGap > 0) {
            co_await seconds(traits_.comboGap);
        } else {
            clearFallPoses();
        }
    }
    co_await holdPose(pose::Slash3, TimeToStopKnockBack);
    endCombo();
}

}  // namespace game
