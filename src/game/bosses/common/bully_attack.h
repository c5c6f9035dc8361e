#pragma once

#include "game/enemies/attack/enemy_attack.h"

namespace game {

/// What the attacks of Pelktello, William and Eddy share: a blow breaks off whatever fighter 1 is showing, and the
/// attack routine is always a swing, never the knock-down attack.
class BullyAttack : public EnemyAttack {
public:
    using EnemyAttack::EnemyAttack;

    void onStart() override;

    engine::Routine AttackPlayer(int dmg, int kbDMG, Poses atkAnim, Poses kbAnim, float timeToAtk, float timeEndAnim,
                                 bool canCombo) override;

protected:
    void beforeHit(Impact blow, const Victim& victim) override;

private:
    void logProbe() const;
};

}  // namespace game
