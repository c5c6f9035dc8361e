#pragma once

#include "game/bosses/common/champion_health.h"
#include "game/bosses/common/champion_movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"

namespace game {

struct DirkAIMovementChecks : MovementChecks {};
struct DirkAIPlayerInRadius : RadiusSensor {};
struct DirkAIDistanceFromPlayer : engine::Component {};

struct DirkAiMovement : EnemyMovement {
    DirkAiMovement() : EnemyMovement(champion::dirkMovement) {}
};

/// No block stops a Dirk. His `KnockPlayer`, which the charge uses, reaches a little farther than his other blows.
class DirkAIAttack : public EnemyAttack {
public:
    DirkAIAttack()
        : EnemyAttack({.range = 2,
                       .leaveDistance = 0,
                       .aimsAtProbed = true,
                       .basicIsBlockable = false,
                       .knockDownIsBlockable = false,
                       .logsKnockDowns = true}) {}

    void listCalls(engine::Calls& calls) override;

    void KnockBackDirk() { KnockBack(); }

protected:
    bool inReach(Impact blow) const override;
};

class DirkaiHealthManager : public ChampionHealth {
public:
    /// Seconds of lying beaten, of getting up and of lying knocked down.
    float DeathAnimtime = 2.3F;
    float GetupTime = 1.16F;
    float KnockbackTime = 1.2F;

    DirkaiHealthManager() : ChampionHealth({}) {}

    void listFields(engine::Fields& fields) override;

    void BasicAttackDamage() override;

protected:
    engine::Routine Hit() override;
    engine::Routine KnockBack() override;
    engine::Routine Destroy() override;
};

}  // namespace game
