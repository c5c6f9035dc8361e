#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// The health of the champions Kim, Dirk and Zoem, on which the Landlord's builds: a hit makes them flinch, and beaten
/// they lie a while and are removed.
class ChampionHealth : public EnemyHealth {
public:
    struct Traits {
        /// The brain is switched off while it flinches, and the killing hit throws it over.
        bool hitsStun = true;
        /// Hits on its body still count towards a fighter's combo.
        bool countsWhenBeaten = false;
        bool logsHits = true;
    };

    explicit ChampionHealth(Traits traits) : traits_(traits) {}

    void listNeeds(engine::Needs& needs) override;

    void BasicAttackDamage() override;
    /// The plain knock-down, without any flash.
    void KnockBackAttack() override;
    void Death() override;

protected:
    /// Whatever falls in a knock-down gets up with at least this much.
    static constexpr int secondWind = 20;

    /// Clears the poses that a hit interrupts.
    virtual void dropPoses() const;
    /// The fall and the way back up.
    virtual engine::Routine KnockBack() = 0;
    /// Lies beaten, drops what it carries and goes.
    virtual engine::Routine Destroy() = 0;
    /// The end of a flinch: if it `opens`, it can be hurt a moment before it can act.
    engine::Routine shakeOffHit(bool opens = true);
    /// `Death` without the look at its health.
    void die();

private:
    /// The end of a damage call that has taken health.
    void reactOrDie(engine::Routine (ChampionHealth::*reaction)());

    Traits traits_;
};

}  // namespace game
