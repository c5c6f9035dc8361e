// The steps that move and turn an enemy.
#include "engine/render/sprite.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/movement_checks.h"

namespace game {

using namespace engine;

namespace {

constexpr float dashSpeed = 5;
constexpr float walkShare = 0.5F;
// MoveAway() measures this from the enemy's current place on each call, so it gives a direction to
// walk in and not a spot to arrive at.
constexpr float retreatReach = 7;

}  // namespace

// A number outside the four rings returns before `canRun` is touched. Inside them `canRun` is
// lowered first and prepareDash() raises it again, so only a dash runs; it then shares the
// near-ring walk.
void EnemyMovement::MoveToPlayerTest() {
    if (DescideNo < ring::far || DescideNo > ring::dash) return;
    canRun = false;
    prepareDash();
    if (DescideNo == ring::far) return walkToOuterSlot(Ring::Far);
    if (DescideNo == ring::middle) return walkToOuterSlot(Ring::Middle);
    walkBesideHeldSlot(Ring::Near);
}

void EnemyMovement::prepareDash() {
    if (DescideNo != ring::dash) return;
    canRun = true;
    brain().attackStyle = style::dash;
}

// Takes the first near slot that it holds and that is not marked occupied, whatever `DescideNo`
// says. With no such slot it does not move.
void EnemyMovement::MoveToPlayer() {
    for (const int side : {0, 1}) {
        const SlotRef slot = slots(Ring::Near).side(side);
        if (holds(object(), slot) && !slot->isOccupied) return AIMovement(headFor(Ring::Near, side));
    }
}

void EnemyMovement::walkBesideHeldSlot(Ring ring) {
    if (const std::optional<int> side = heldSide(ring)) AIMovement(headFor(ring, *side));
}

void EnemyMovement::walkToOuterSlot(Ring ring) {
    // The side, 0 or 1, is drawn on the first call and kept from then on.
    if (!std::exchange(hasEnteredDecide, true)) Decide = random().integer(0, 2);
    // Quirk: a street enemy that holds only the other side's slot stands still until its ring is drawn anew.
    if (traits_.outerSide == OuterSide::DrawnIfHeld && !holds(object(), slots(ring).side(Decide))) return;
    const SlotRef slot = headFor(ring, Decide);
    AIMove(slot, ring == Ring::Far && traits_.farOffset ? _XOffset : 0);
}

// Has to run before the step that uses `_XOffset`, since the sign depends on the side: with a
// `minimumDistance` of 0.5, side 0 aims 0.5 to the right of its slot and side 1 aims 0.5 to the
// left.
SlotRef EnemyMovement::headFor(Ring ring, int side) {
    _XOffset = side == 0 ? minimumDistance : -minimumDistance;
    isWalking = true;
    return moveChecks ? moveChecks->slots(ring).side(side) : SlotRef();
}

void EnemyMovement::AIMovement(SlotRef point) {
    if (!isOnTheWayTo(point)) return;
    const Vec2 goal = point->position() + Vec2{traits_.nearOffset ? _XOffset : 0, 0};
    // The dash has a fixed pace and ignores `moveSpeed`, `RunSpeed` and the walking share.
    if (DescideNo == ring::dash) return stepTowards(goal, dashSpeed * frameTime(), traits_.dashLift);
    stepTowards(goal, walkingStep(), traits_.nearLift);
}

void EnemyMovement::AIMove(SlotRef point, float DistanceValue) {
    if (!isOnTheWayTo(point)) return;
    // One value shifts both axes: a slot at (4, 1) with -0.5 is approached at (3.5, 0.5).
    stepTowards(point->position() + Vec2{DistanceValue, DistanceValue}, walkingStep(), traits_.outerLift);
}

// The distance is refreshed even while the enemy is frozen, but a frozen enemy cannot arrive. It
// is measured to the slot itself, not to the shifted or lifted goal, and at exactly
// `minimumDistance` the enemy still walks.
bool EnemyMovement::isOnTheWayTo(SlotRef point) {
    if (!point) return false;
    distFromPoint = distanceTo(object().position(), point);
    if (!canMove) return false;
    if (distFromPoint >= minimumDistance) return true;
    if (traits_.arrivalDecides) hasDecided = true;
    return false;
}

// With a `moveSpeed` of 2 and a `RunSpeed` of 1, running covers (2 + 1) * 0.5 = 1.5 units a second
// and walking covers 1.
float EnemyMovement::walkingStep() const { return (moveSpeed + (canRun ? RunSpeed : 0)) * walkShare * frameTime(); }

void EnemyMovement::stepTowards(Vec2 goal, float step, float lift) {
    if (brain().FlyMode) goal.y += lift;
    walk(goal, step);
}

void EnemyMovement::walk(Vec2 goal, float step) const {
    object().setPosition(moveTowards(object().position(), goal, step));
    object().z = 0;
}

void EnemyMovement::MoveAway() {
    if (!player) return;
    const Vec2 here = object().position();
    // An enemy level with the fighter in x counts as standing to the left and backs off leftwards.
    const bool toTheLeft = here.x <= player->position().x;
    const Vec2 goal = here + Vec2{toTheLeft ? -retreatReach : retreatReach, 0};
    // Restores the scale of the last turn, so the enemy backs off without turning round.
    object().scale = characterScale;
    flipPopup(toTheLeft);
    walk(goal, moveSpeed * walkShare * frameTime());
}

void EnemyMovement::Patrol() {
    if (const ObjectRef goal = entry(PatrolPoints, currentPosition)) {
        const float step = (PatrolSpeed + (canRun ? RunSpeed : 0)) * frameTime();
        object().setPosition(moveTowards(object().position(), goal->position(), step));
        // The exact comparison relies on the step ending on the goal instead of passing it. The
        // index then swaps between 0 and 1.
        if (object().position() == goal->position()) {
            currentPosition = (currentPosition + 1) % 2;
            onPatrolPointReached();
        }
    }
    // Reads the index after a possible swap, so the enemy turns in the same frame in which it
    // reaches a point.
    turn(currentPosition == 1);
    flipPopup(currentPosition == 0);
}

void EnemyMovement::FacePlayer() {
    if (!canMove && !traits_.facesWhileFrozen) return;
    // A negative distance stands for a fighter to the right, the same sign that FaceMoveTarget()
    // uses for its slot.
    turn(_XDistFromPlayer < 0);
    if (traits_.facePlayerFlipsPopup) flipPopup(_XDistFromPlayer < 0);
}

void EnemyMovement::FaceMoveTarget() {
    if (!canMove) return;
    const bool toTheRight = directionOfTarget() < 0;
    turn(toTheRight);
    flipPopup(toTheRight);
}

void EnemyMovement::turn(bool toTheRight) {
    // The sign is set from `characterScaleX` and not toggled, so turning the same way every frame
    // changes nothing. A negated scale means facing right.
    characterScale.x = toTheRight ? -characterScaleX : characterScaleX;
    object().scale = characterScale;
}

// The word is mirrored along with the enemy, so it is flipped back to stay readable.
void EnemyMovement::flipPopup(bool flipped) const {
    if (const auto word = POPUP.component<Sprite>()) word->flipX = flipped;
}

// Targetshoot() reads this to learn which way the thrower faces; without a sprite it counts as not
// flipped.
bool EnemyMovement::popupIsFlipped() const {
    const auto word = POPUP.component<Sprite>();
    return word && word->flipX;
}

}  // namespace game
