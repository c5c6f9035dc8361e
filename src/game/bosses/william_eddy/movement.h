#pragma once

#include "game/enemies/movement/enemy_movement.h"

namespace game {

/// What William's and Eddy's movements add to an enemy's: the two distances that decide whether a blow is in reach.
class LieutenantMovement : public EnemyMovement {
public:
    /// From `reachOrigin` to the fighter's near slots, measured every frame.
    float distFromPoint1 = 0;
    float distFromPoint2 = 0;

    using EnemyMovement::EnemyMovement;

    void onFrame() override;

protected:
    /// Asked only while there is a target.
    virtual engine::Vec2 reachOrigin() const = 0;
};

/// William knows two rings, numbers them in his own way, and leaves the choice between them to his brain.
class WilliamAiMovement : public LieutenantMovement {
public:
    // Values of `DescideNo`.
    static constexpr int nearRing = 0;
    static constexpr int farRing = 1;

    int NoOfpatrolReached = 0;

    WilliamAiMovement();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;

    void FindClosestUnoccupiedSlot() override;
    void MoveToPlayer() override;
    void StopMovement() { object().z = 0; }

protected:
    engine::Vec2 reachOrigin() const override { return object().position(); }
    void onPatrolPointReached() override { ++NoOfpatrolReached; }
};

/// Eddy roams all three rings.
class BossEddyAiMovement : public LieutenantMovement {
public:
    BossEddyAiMovement();

protected:
    // Quirk: he measures from the fighter, so where he stands makes no difference and only `Range` limits his blows.
    engine::Vec2 reachOrigin() const override { return player->position(); }
    void reconsiderRing() override;
};

}  // namespace game
