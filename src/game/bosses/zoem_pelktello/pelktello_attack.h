#pragma once

#include "game/bosses/common/bully_attack.h"

namespace game {

/// Pelktello's blows land from any side within `Range`, on the fighter of his last probe.
class PelktelloAIAttack : public BullyAttack {
public:
    PelktelloAIAttack()
        : BullyAttack({.range = 0,
                       .leaveDistance = 0,
                       .needsNearSlot = false,
                       .aimsAtProbed = true,
                       .comboSparesFighter1 = false,
                       .knockDownClearsHitWords = false}) {}

protected:
    void announce(Impact blow, const Victim& victim) const override {
        if (blow == Impact::Basic || victim.isFighter1) BullyAttack::announce(blow, victim);
    }
};

}  // namespace game
