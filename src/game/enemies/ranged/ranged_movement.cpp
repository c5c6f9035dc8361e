/*
 * Picks the thrower's ring and walks it to the slot it holds there. FindUnoccupiedSlot() takes
 * over a slot and then lets reconsiderRing() draw; MoveToPlayerTest() does the walking afterwards.
 * `hasDecided` tells the brain to stop walking: it is raised near the far slot or by a draw to
 * stand in the middle ring, since plain arrival is switched off in the traits.
 */
#include "game/enemies/ranged/ranged_movement.h"

#include "game/enemies/brain/enemy_brain.h"

namespace game {

using namespace engine;

namespace {

/// This close to its far slot it stops and throws.
constexpr float throwingSpot = 1.5F;

}  // namespace

RangedAiMovement::RangedAiMovement()
    : EnemyMovement({.farClaim = Claim::TakeOver,
                     .middleClaim = Claim::TakeOver,
                     .nearClaim = Claim::TakeOver,
                     .dashClaim = Claim::TakeOver,
                     .arrivalDecides = false,
                     .nearLift = 0,
                     .dashLift = 0,
                     .outerLift = 0}) {}

void RangedAiMovement::FindUnoccupiedSlot() {
    chooseTarget();
    logSearch();
    EnemyMovement::FindUnoccupiedSlot();
}

void RangedAiMovement::logSearch() const {
    const Vec2 here = object().position();
    if (DescideNo == ring::far && distanceTo(here, farpoint1) < distanceTo(here, farpoint2)) {
        if (!farpoint1->isHeldBy(object()))
            log("farpoint1 poin1 ", farpoint1->isFree() ? "is null" : "has other enemy");
    }
    if (DescideNo >= ring::middle && DescideNo <= ring::dash) log("has reached point ", DescideNo);
}

void RangedAiMovement::reconsiderRing() {
    if (DescideNo == ring::far) {
        // Lowered on every search in the far ring, so the decision lasts only while
        // walkToThrowingSpot() keeps confirming it. A fighter who moves off thus sets the thrower
        // walking again.
        hasDecided = false;
        brain().attackStyle = style::own;
    }
    // The near ring and the dash make no draw, which is why it never works its way back out from
    // here.
    if (DescideNo != ring::middle) return;

    enum Draw { Stand, WalkOn, CloseIn, Dash, Nothing, Count };
    // `Count` is 5, so the draws run from 0 to 4. A draw that is not yet due is treated as
    // `Nothing` and leaves both the ring and `hasDecided` alone; 0 makes it stand, and 1 to 3 set
    // it walking.
    const int draw = drawWhenDue(Count).value_or(Nothing);
    if (draw != Nothing) hasDecided = draw == Stand;
    if (draw == CloseIn) DescideNo = ring::near;
    if (draw == Dash) DescideNo = ring::dash;
}

void RangedAiMovement::MoveToPlayerTest() {
    // Quirk: the near ring leaves `canRun` alone, so after a dash it keeps its running pace.
    if (DescideNo == ring::far || DescideNo == ring::middle) canRun = false;
    prepareDash();
    if (DescideNo == ring::far) walkToThrowingSpot();
    // Uses whichever side it holds, not a side drawn for life, and aims beside the slot by
    // `_XOffset`.
    if (DescideNo == ring::middle) walkBesideHeldSlot(Ring::Middle);
    if (DescideNo == ring::near || DescideNo == ring::dash) walkBesideHeldSlot(Ring::Near);
}

void RangedAiMovement::walkToThrowingSpot() {
    const std::optional<int> side = heldSide(Ring::Far);
    if (!side) return;
    const SlotRef slot = headFor(Ring::Far, *side);
    // At 1.2 from the slot this already counts as arrived, though AIMove() may still take it
    // closer in the same frame.
    if (distanceTo(object().position(), slot) <= throwingSpot) hasDecided = true;
    AIMove(slot);
}

}  // namespace game
