#pragma once

#include "game/bosses/william_eddy/health.h"

namespace game {

/// William swings on through a plain hit; only a knock-down stops him, and he gets up from it with at least 20 health.
class WiliamaiHealthManager : public LieutenantHealth {
public:
    /// Every knock-down hit clears "Armed".
    bool isOaf = false;

    WiliamaiHealthManager() { canhit = false; }

    void listFields(engine::Fields& fields) override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;
    void block() override;

protected:
    void dropPoses() const override;
    engine::Routine Hit() override;
    engine::Routine Destroy() override;

private:
    /// What every accepted hit begins with.
    void acceptHit();
    engine::Routine KnockBack();
};

}  // namespace game
