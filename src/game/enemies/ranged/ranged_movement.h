#pragma once

#include "game/enemies/movement/enemy_movement.h"

namespace game {

/// The thrower pushes into any ring, throws from the far one, and only ever works its way inwards.
class RangedAiMovement : public EnemyMovement {
public:
    RangedAiMovement();

    void FindUnoccupiedSlot() override;
    void MoveToPlayerTest() override;

protected:
    void reconsiderRing() override;

private:
    void logSearch() const;
    void walkToThrowingSpot();
};

}  // namespace game
