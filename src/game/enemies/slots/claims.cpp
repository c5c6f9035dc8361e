/*
 * Hands one of a ring's two slots to an enemy. `claimSlot` sorts the pair by distance into the
 * nearer and the other slot, then lets the rule write the holders directly into them. An
 * incomplete pair changes nothing.
 */
#include "game/enemies/slots/claims.h"

namespace game {

using namespace engine;

namespace {

bool settlesTies(Claim rule) {
    return rule == Claim::FreeSlotOrSecond || rule == Claim::OutrightOrSecond || rule == Claim::OutrightKeepOneOrSecond;
}

void claimFree(const Object& enemy, MovePoint& nearer, MovePoint& other) {
    if (nearer.isHeldBy(enemy) || other.isHeldBy(enemy)) return;
    if (nearer.isFree()) {
        nearer.myEnemy = enemy;
    } else if (other.isFree()) {
        other.myEnemy = enemy;
    }
}

void takeOver(const Object& enemy, MovePoint& nearer, MovePoint& other, float arrivalRadius) {
    // Filling an empty slot first guarantees a holder for the distances below.
    if (nearer.isFree()) nearer.myEnemy = enemy;

    const float own = distance(enemy.position(), nearer.position());
    const float holders = distance(nearer.myEnemy->position(), nearer.position());
    // With an arrival radius of 1, a holder 4 away loses the slot to an enemy 2 away. A holder 0.5
    // away keeps it even against one at 0.3, and that newcomer gets nothing.
    if (holders > own && holders > arrivalRadius) {
        nearer.myEnemy = enemy;
    } else if (holders < own && other.isFree()) {
        other.myEnemy = enemy;
    }
    if (nearer.isHeldBy(enemy) && other.isHeldBy(enemy)) other.release();
}

}  // namespace

void claimSlot(Claim rule, const Object& enemy, SlotPair slots, float arrivalRadius) {
    if (!slots.isComplete()) return;
    const float toFirst = distanceTo(enemy.position(), slots.first);
    const float toSecond = distanceTo(enemy.position(), slots.second);
    if (toFirst == toSecond && !settlesTies(rule)) return;
    MovePoint& nearer = *slots.side(toFirst < toSecond ? 0 : 1);
    MovePoint& other = *slots.side(toFirst < toSecond ? 1 : 0);

    switch (rule) {
        case Claim::FreeSlot:
        case Claim::FreeSlotOrSecond: return claimFree(enemy, nearer, other);
        case Claim::TakeOver: return takeOver(enemy, nearer, other, arrivalRadius);
        // Returns at once, since the shared last line would claim the nearer slot as well.
        case Claim::OutrightFarther: other.myEnemy = enemy; return;
        case Claim::OutrightKeepOne:
        case Claim::OutrightKeepOneOrSecond:
            if (other.isHeldBy(enemy)) other.release();
            break;
        case Claim::OutrightEmptyOther: other.release(); break;
        case Claim::Outright:
        case Claim::OutrightOrSecond: break;
    }
    nearer.myEnemy = enemy;
}

}  // namespace game
