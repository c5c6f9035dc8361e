#pragma once

#include "game/bosses/common/arena_watcher.h"
#include "game/bosses/common/boss_bar.h"
#include "game/bosses/common/champion_health.h"
#include "game/bosses/common/champion_movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"

namespace game {

struct ZoemAIMovementChecks : MovementChecks {};
struct ZoemAIPlayerInRadius : RadiusSensor {};

struct ZoemAiMovement : EnemyMovement {
    ZoemAiMovement() : EnemyMovement(champion::zoemMovement) {}
};

/// Zoem's blows land from anywhere within `Range`, and all of them can be blocked.
class ZoemAIAttack : public EnemyAttack {
public:
    ZoemAIAttack()
        : EnemyAttack({.range = 4.5F,
                       .leaveDistance = 0,
                       .needsNearSlot = false,
                       .aimsAtProbed = true,
                       .hasKnockPlayer = false}) {}

    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    void KnockBackplayer() { KnockBack(); }

protected:
    void beforeHit(Impact blow, const Victim& victim) override;
};

/// Zoem's brain runs on through a hit, and one that lands during his own slash does not even make him flinch.
class ZoemaiHealthManager : public ChampionHealth {
public:
    /// Seconds of flinching, and of lying knocked down.
    float DamageSpeed = 2;
    bool candrop = false;
    engine::Template pickup;

    ZoemaiHealthManager() : ChampionHealth({.hitsStun = false, .countsWhenBeaten = true}) {}

    void listFields(engine::Fields& fields) override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;
    /// Leaves an extra life.
    void Drop();

protected:
    void dropPoses() const override { clearHurtPoses(); }
    engine::Routine Hit() override;
    engine::Routine KnockBack() override;
    engine::Routine Destroy() override;
};

struct ZOMUI : BossBar<ZoemaiHealthManager> {};
struct ZomDeath : ArenaWatcher {};

}  // namespace game
