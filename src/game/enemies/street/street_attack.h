#pragma once

#include "game/enemies/attack/enemy_attack.h"

namespace game {

/// A street enemy's blows. The charging brawler's knock-downs land on the run, away from any slot.
class AIAttack : public EnemyAttack {
public:
    void onStart() override;

    engine::Routine AttackPlayer1(int dmg, int kbDMG, Poses atkAnim, Poses kbAnim, float timeToAtk, float timeEndAnim,
                                  bool canCombo) {
        return AttackPlayer(dmg, kbDMG, std::move(atkAnim), std::move(kbAnim), timeToAtk, timeEndAnim, canCombo);
    }

protected:
    void strike(Impact blow) override;
    bool inReach(Impact blow) const override;
    void beforeHit(Impact blow, const Victim& victim) override;

private:
    bool isCharge(Impact blow) const;
};

}  // namespace game
