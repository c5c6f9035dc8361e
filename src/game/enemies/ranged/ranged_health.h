#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// The thrower's health. Even a hit that does it no harm interrupts it, and specials do not reach it.
class RangedaiHealthManager : public EnemyHealth {
public:
    /// It is removed instead of hidden.
    bool MustDestroy = false;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;
    void Death() override;

protected:
    engine::Routine blocking() override;

private:
    void interrupt() const;
    engine::Routine Destroy();
};

}  // namespace game
