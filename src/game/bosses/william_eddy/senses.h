#pragma once

#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"

namespace game {

/// William and Eddy look out from the scene's "radiusPoint", and only a fighter catches their eye.
struct LookoutSensor : RadiusSensor {
    LookoutSensor() : RadiusSensor({.watch = Watch::Fighter, .fromRadiusPoint = true}) {}
};

/// Of two fighters who are equally near, they go for the second.
struct LookoutChecks : MovementChecks {
    LookoutChecks() : MovementChecks(Tie::Fighter2) {}
};

struct WilliamAIPlayerInRadius : LookoutSensor {};
struct BossEddyAIPlayerInRadius : LookoutSensor {};
struct WilliamAIMovementChecks : LookoutChecks {};
struct BossEddyAIMovementChecks : LookoutChecks {};

// Labels without behaviour.
struct WilliamAIDistanceFromPlayer : engine::Component {};
struct BossEddyDistanceFromPlayer : engine::Component {};

}  // namespace game
