#pragma once

#include "game/enemies/movement/enemy_movement.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"

namespace game {

/// Pelktello takes the nearer slot of the near or the far ring, whoever holds it, and only his brain picks the ring.
class PelktelloAiMovement : public EnemyMovement {
public:
    // His values of `DescideNo`, which are not those of `ring`.
    static constexpr int nearRing = 0;
    static constexpr int farRing = 1;

    PelktelloAiMovement() : EnemyMovement({.nearOffset = false, .arrivalDecides = false, .nearLift = 2.5F}) {}

    void FindClosestUnoccupiedSlot() override {
        keepOrChooseTarget();
        if (DescideNo == nearRing) claim(Ring::Near, Claim::OutrightKeepOneOrSecond);
        if (DescideNo == farRing) claim(Ring::Far, Claim::OutrightOrSecond);
    }

    void MoveToPlayer() override {
        if (DescideNo == nearRing) walkBesideHeldSlot(Ring::Near);
        if (DescideNo == farRing) walkBesideHeldSlot(Ring::Far);
    }
};

struct PelktelloAIMovementChecks : MovementChecks {
    PelktelloAIMovementChecks() : MovementChecks(Tie::Fighter2) {}
};

struct PelktelloAIPlayerInRadius : RadiusSensor {
    PelktelloAIPlayerInRadius() : RadiusSensor({.watch = Watch::Fighter, .fromRadiusPoint = true}) {}
};

/// A label without behaviour.
struct PelktelloAIDistanceFromPlayer : engine::Component {};

}  // namespace game
