#pragma once

#include "game/enemies/attack/enemy_attack.h"

namespace game {

/// Pelktello's blows land from any side within `Range`, on the fighter of his last probe.
class PelktelloAIAttack : public EnemyAttack {
public:
    PelktelloAIAttack();

    void onStart() override;
    /// Always a swing, never the knock-down attack.
    engine::Routine AttackPlayer(int dmg, int kbDMG, Poses atkAnim, Poses kbAnim, float timeToAtk, float timeEndAnim,
                                 bool canCombo) override;

protected:
    void announce(Impact blow, const Victim& victim) const override;
    void beforeHit(Impact blow, const Victim& victim) override;
};

}  // namespace game
