/*
 * Makes the components of the Kim and Dirk fights known to the engine's registry, each under a
 * text name that matches its type. One function adds both groups, Kim's first, and the order of
 * the entries is part of its job.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/bosses/kim_dirk/dirk_brain.h"
#include "game/bosses/kim_dirk/dirk_fight.h"
#include "game/bosses/kim_dirk/kim_brain.h"
#include "game/bosses/kim_dirk/kim_fight.h"
#include "game/bosses/kim_dirk/kim_health.h"
#include "game/bosses/kim_dirk/kim_parts.h"

namespace game {

// Chained calls run from left to right, so joining or splitting these statements changes nothing,
// while moving an entry changes the order of registration.
void registerKimAndDirk(engine::Registry& registry) {
    registry.add<KimAIMovementChecks>("KimAIMovementChecks").add<KimAIPlayerInRadius>("KimAIPlayerInRadius");
    registry.add<KimAiMovement>("KimAiMovement").add<KimaiHealthManager>("KimaiHealthManager");
    registry.add<KimAIStateManager>("KimAIStateManager").add<KimAIAttack>("KimAIAttack");
    registry.add<KimAIDistanceFromPlayer>("KimAIDistanceFromPlayer").add<Target1>("Target1");
    // Before the manager's first frame the clones' health reads 0, which the bar would take for a win.
    registry.add<KimManager>("KimManager").add<KIMUI>("KIMUI");
    registry.add<DeathLoaderKim>("DeathLoaderKim").add<KimAIChecks>("KimAIChecks").add<KimSpawn>("KimSpawn");

    registry.add<DirkAIMovementChecks>("DirkAIMovementChecks").add<DirkAIPlayerInRadius>("DirkAIPlayerInRadius");
    registry.add<DirkAiMovement>("DirkAiMovement").add<DirkaiHealthManager>("DirkaiHealthManager");
    registry.add<dirkfindpoints>("dirkfindpoints").add<DirkAIStateManager>("DirkAIStateManager");
    registry.add<DirkAIAttack>("DirkAIAttack").add<DirkAIDistanceFromPlayer>("DirkAIDistanceFromPlayer");
    registry.add<DirkManager>("DirkManager").add<DirkBar>("DirkBar").add<DirkDeath>("DirkDeath");
}

}  // namespace game
