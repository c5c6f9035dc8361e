#pragma once

#include "game/bosses/common/champion_movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"
#include "game/enemies/shots/homing_marker.h"

namespace game {

struct KimAIMovementChecks : MovementChecks {};
struct KimAIPlayerInRadius : RadiusSensor {};
struct KimAIDistanceFromPlayer : engine::Component {};

/// The mark that shows where Kim is about to come down.
struct Target1 : HomingMarker {};

/// Also makes way, to the far ring, when a clone is the first thing on her target layers.
class KimAiMovement : public EnemyMovement {
public:
    KimAiMovement() : EnemyMovement(champion::kimMovement) {}

    void onPhysicsStep() override;
};

/// Kim's reach is fixed, and only her basic blows can be blocked.
class KimAIAttack : public EnemyAttack {
public:
    KimAIAttack()
        : EnemyAttack(
              {.leaveDistance = 0, .aimsAtProbed = true, .knockDownIsBlockable = false, .logsKnockDowns = true}) {}

protected:
    bool inReach(Impact blow) const override;
    void beforeHit(Impact blow, const Victim& victim) override;
};

}  // namespace game
