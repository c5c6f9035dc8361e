#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// What William's and Eddy's health share: their brains run on through every reaction, and each leaves a gift.
class LieutenantHealth : public EnemyHealth {
public:
    /// Dropped at the child "PO" just before he goes.
    engine::Template pickup;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    void Death() override;

protected:
    /// The poses that a death clears, besides the hurt poses.
    virtual void dropPoses() const = 0;
    virtual engine::Routine Destroy() = 0;
    /// Takes the damage of a basic hit, flinches and flashes.
    void loseHealth();
    /// Takes the damage of a knock-down, falls and flashes.
    void goDown(engine::Routine fall);
    /// Falls for good and drops the pickup; the caller removes him.
    engine::Routine collapse();
    engine::Routine blocking() override;
};

}  // namespace game
