// Choosing a fighter, holding slots around them, and changing rings.
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// The claim comes before the draw, so a ring drawn here gets its slot only on the next call. A
// dash claims from the near ring, like ordinary closing in.
void EnemyMovement::FindUnoccupiedSlot() {
    chooseTarget();
    if (!player) return;
    if (DescideNo == ring::far) claim(Ring::Far, traits_.farClaim);
    if (DescideNo == ring::middle) claim(Ring::Middle, traits_.middleClaim);
    if (DescideNo == ring::near) claim(Ring::Near, traits_.nearClaim);
    if (DescideNo == ring::dash) claim(Ring::Near, traits_.dashClaim);
    reconsiderRing();
}

// Ignores `DescideNo`: it goes for the near ring by take-over, whatever ring was drawn.
void EnemyMovement::FindClosestUnoccupiedSlot() {
    keepOrChooseTarget();
    claim(Ring::Near, Claim::TakeOver);
}

void EnemyMovement::chooseTarget() {
    const FighterChoice choice = nearestFighter(*this);
    aimAt(choice.fighter);
    HasPlayer = choice.contested;
}

void EnemyMovement::keepOrChooseTarget() {
    // The old target is kept only while it was chosen as contested and the nearest choice is
    // contested still; otherwise the choice is made afresh.
    if (!HasPlayer || !player || !nearestFighter(*this).contested) chooseTarget();
}

void EnemyMovement::claim(Ring ring, Claim rule) {
    if (!player) return;
    claimSlot(rule, object(), slots(ring), minimumDistance);
    // A take-over that ends without a slot leaves nowhere to walk to, so the walking flag drops.
    if (rule == Claim::TakeOver && !heldSide(ring)) isWalking = false;
}

// A dash matches none of the three lists, so it leaves `draws` empty and is never re-decided here.
void EnemyMovement::reconsiderRing() {
    std::span<const Redecision> draws;
    if (DescideNo == ring::far) draws = traits_.farDraws;
    if (DescideNo == ring::middle) draws = traits_.middleDraws;
    if (DescideNo == ring::near) draws = traits_.nearDraws;
    if (draws.empty()) return;

    const std::optional<int> draw = drawWhenDue(static_cast<int>(draws.size()));
    if (!draw) return;
    const Redecision& outcome = draws[static_cast<std::size_t>(*draw)];
    if (outcome.counts) HasChangedDecition = true;
    if (outcome.ring == ring::dash) brain().isAnimOff = true;
    // An outcome without a ring keeps the present one. From `fromFar`, draws 0 and 1 stay far, 2
    // goes to the middle and 3 dashes.
    DescideNo = outcome.ring.value_or(DescideNo);
}

// Gives nothing until the counter has passed `decideTimeToWait`, then restarts it and draws. The
// result indexes a list of `outcomes` entries, so the upper bound has to be exclusive.
std::optional<int> EnemyMovement::drawWhenDue(int outcomes) {
    DecideCounterInSwitch += frameTime();
    if (DecideCounterInSwitch <= decideTimeToWait) return std::nullopt;
    DecideCounterInSwitch = 0;
    DescideNoInSwitch = random().integer(0, outcomes);
    if (DescideNo != ring::near || traits_.logsNearDraws) log("decide in switch", DescideNoInSwitch);
    return DescideNoInSwitch;
}

void EnemyMovement::UnassignPositionPoints() {
    for (const Ring ring : {Ring::Near, Ring::Far, Ring::Middle}) {
        if (const SlotRef held = slots(ring).heldBy(object())) held->release();
    }
}

void EnemyMovement::AssignPoints() { isAssignedPoint = heldSide(Ring::Near).has_value(); }

// Side 0 is the pair's first slot and wins if both are held; no value means that the ring holds no
// slot of this enemy.
std::optional<int> EnemyMovement::heldSide(Ring ring) const {
    const SlotPair pair = slots(ring);
    if (holds(object(), pair.first)) return 0;
    return holds(object(), pair.second) ? std::optional(1) : std::nullopt;
}

SlotRef EnemyMovement::heldNearSlot() const { return SlotPair{point2, point1}.heldBy(object()); }

float EnemyMovement::DistanceFromPoint() const { return distanceTo(object().position(), heldNearSlot()); }

float EnemyMovement::directionOfTarget() const {
    const SlotRef held = heldNearSlot();
    // Positive when the enemy stands to the right of its slot. Without a slot the -1 makes
    // FaceMoveTarget() turn it to the right.
    return held ? object().position().x - held->position().x : -1;
}

}  // namespace game
