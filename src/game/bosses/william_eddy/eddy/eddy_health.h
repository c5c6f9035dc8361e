#pragma once

#include "game/bosses/william_eddy/health.h"

namespace game {

/// Eddy stays invulnerable after a hit until his brain opens him up again. The hit that takes his last health leaves
/// him standing; the next one fells him, and three small Eddies climb out of what is left.
class BossEddyHealthManager : public LieutenantHealth {
public:
    engine::Template SmallEddy1;
    engine::Template SmallEddy2;
    engine::Template SmallEddy3;

    void listFields(engine::Fields& fields) override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;
    void block() override { finishIfSpent(); }

protected:
    void dropPoses() const override;
    engine::Routine Hit() override;
    engine::Routine Destroy() override;

private:
    /// With no health left, this is the finishing blow; says whether it is.
    bool finishIfSpent();
    /// What every accepted hit begins with.
    void acceptHit();
};

}  // namespace game
