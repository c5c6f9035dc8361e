#pragma once

#include "game/enemies/slots/quarry.h"

namespace game {

/// How an enemy gets itself a slot of a ring. With both slots equally near, nothing is claimed unless a rule says so.
enum class Claim {
    /// The nearer slot if it is free, else the other if that is; never a second one.
    FreeSlot,
    /// The same, and slot 2 counts as the nearer on a tie.
    FreeSlotOrSecond,
    /// The nearer slot, also from a holder that is farther from it and has not arrived; keeps one slot only.
    TakeOver,
    /// The nearer slot, whoever holds it.
    Outright,
    /// The same, and slot 2 counts as the nearer on a tie.
    OutrightOrSecond,
    /// The nearer slot, whoever holds it; lets go of the other one.
    OutrightKeepOne,
    /// The same, and slot 2 counts as the nearer on a tie.
    OutrightKeepOneOrSecond,
    /// The nearer slot, whoever holds it; empties the other one, whoever holds that.
    OutrightEmptyOther,
    /// The farther slot, whoever holds it.
    OutrightFarther,
};

/// Applies a rule. A holder within `arrivalRadius` of its slot has arrived. Nobody is told about a lost slot.
void claimSlot(Claim rule, const engine::Object& enemy, SlotPair slots, float arrivalRadius);

}  // namespace game
