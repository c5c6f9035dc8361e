/*
 * Ties component types of the stage to text names in the registry that the caller passes in. Each
 * name is a literal of its own, so renaming a class does not change the name it is registered
 * under, and a new component needs its own entry here as well as its header above.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/flow/stage/clear_watchers.h"
#include "game/flow/stage/gate.h"
#include "game/flow/stage/gone_at_victory.h"
#include "game/flow/stage/hazards/gap_ledges.h"
#include "game/flow/stage/hazards/idle_taxi.h"
#include "game/flow/stage/hazards/jump_gap.h"
#include "game/flow/stage/hazards/shark.h"
#include "game/flow/stage/hazards/traffic.h"
#include "game/flow/stage/hazards/warning_sign.h"
#include "game/flow/stage/sections/boss_waves.h"
#include "game/flow/stage/sections/edge_spawner.h"
#include "game/flow/stage/sections/pair_only.h"
#include "game/flow/stage/sections/section_spawners.h"
#include "game/flow/stage/stage_setup.h"

namespace game {

void registerStage(engine::Registry& registry) {
    registry.add<checkState>("checkState");
    registry.add<Gate>("Gate");
    registry.add<aaa>("aaa");
    registry.add<DeathLoader>("DeathLoader");
    registry.add<win>("win");
    registry.add<GoneAtVictory>("GoneAtVictory").add<PairOnly>("PairOnly");

    registry.add<stageManager>("stageManager").add<Startwave>("Startwave").add<StageSpawner>("StageSpawner");
    registry.add<SingleStageSpawner>("SingleStageSpawner")
        .add<WaveSpawner>("WaveSpawner")
        .add<SpawnEnemy>("SpawnEnemy");

    // Gary is a component type here. The member of the same name in GaryActivator is an object
    // reference, which that activator shows and hides.
    registry.add<Gary>("Gary").add<GaryActivator>("GaryActivator").add<moveTaxi>("moveTaxi");
    registry.add<taxiScript>("taxiScript").add<jumpObsticle>("jumpObsticle").add<ShawkAttack>("ShawkAttack");
    registry.add<GapLedges>("GapLedges").add<WarningSign>("WarningSign");
}

}  // namespace game
