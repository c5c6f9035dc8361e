#pragma once

#include "game/enemies/attack/enemy_attack.h"

namespace game {

/// The thrower's blows at close quarters. A fighter's block costs no stamina and staggers the thrower instead.
class RangedAIAttack : public EnemyAttack {
public:
    RangedAIAttack();

protected:
    void meetBlock(const Victim& victim) override;
    void beforeHit(Impact blow, const Victim& victim) override;
};

}  // namespace game
