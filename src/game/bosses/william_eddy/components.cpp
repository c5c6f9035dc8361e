/*
 * Makes the components of the William and Eddy stages known to the engine's registry under fixed
 * names. It also defines three health bars, which differ only in the health class they are built
 * on. The entries go by group: William with his beam, bar and defeat, then the bouncers and the
 * doorman, then Eddy. The shared base LieutenantAttack is not entered, since William and Eddy each
 * have their own class derived from it.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/bosses/common/boss_bar.h"
#include "game/bosses/william_eddy/attack.h"
#include "game/bosses/william_eddy/bouncers/bouncer_entry.h"
#include "game/bosses/william_eddy/bouncers/bouncer_pacing.h"
#include "game/bosses/william_eddy/bouncers/doorman.h"
#include "game/bosses/william_eddy/eddy/eddy_brain.h"
#include "game/bosses/william_eddy/eddy/eddy_health.h"
#include "game/bosses/william_eddy/eddy/spent_pose.h"
#include "game/bosses/william_eddy/movement.h"
#include "game/bosses/william_eddy/senses.h"
#include "game/bosses/william_eddy/william/beam.h"
#include "game/bosses/william_eddy/william/william_brain.h"
#include "game/bosses/william_eddy/william/william_defeat.h"
#include "game/bosses/william_eddy/william/william_health.h"
#include "game/enemies/street/street_health.h"

namespace game {

// Each bar is a type of its own rather than an alias, so it can be registered under its own name.
// The doorman's bar uses aiHealthManager, the same class that Level1BossScript asks for beside it.
struct DoormanBar : BossBar<aiHealthManager> {};
struct bossui : BossBar<WiliamaiHealthManager> {};
struct HARDEREDDYUI : BossBar<BossEddyHealthManager> {};

// Every string repeats the spelling of its type, odd ones such as WiliamaiHealthManager included.
// Renaming a type therefore leaves its registered name as it was unless the string is changed too.
void registerWilliamAndEddy(engine::Registry& registry) {
    registry.add<WilliamAIMovementChecks>("WilliamAIMovementChecks");
    registry.add<WilliamAIPlayerInRadius>("WilliamAIPlayerInRadius");
    registry.add<WilliamAIDistanceFromPlayer>("WilliamAIDistanceFromPlayer");
    registry.add<WilliamAiMovement>("WilliamAiMovement").add<WiliamaiHealthManager>("WiliamaiHealthManager");
    registry.add<WilliamAIStateManager>("WilliamAIStateManager").add<WilliamAIAttack>("WilliamAIAttack");
    registry.add<Beam>("Beam").add<bossui>("bossui").add<williamDorvDeath>("williamDorvDeath");

    registry.add<EnemyManager>("EnemyManager").add<bouncerSpawn>("bouncerSpawn");
    registry.add<Level1BossScript>("Level1BossScript").add<DoormanBar>("DoormanBar");

    registry.add<BossEddyAIMovementChecks>("BossEddyAIMovementChecks");
    registry.add<BossEddyAIPlayerInRadius>("BossEddyAIPlayerInRadius");
    registry.add<BossEddyDistanceFromPlayer>("BossEddyDistanceFromPlayer");
    registry.add<BossEddyAiMovement>("BossEddyAiMovement").add<BossEddyHealthManager>("BossEddyHealthManager");
    registry.add<BossEddyAIStateManager>("BossEddyAIStateManager").add<BossEddyAIAttack>("BossEddyAIAttack");
    registry.add<HARDEREDDYUI>("HARDEREDDYUI").add<SpentPose>("SpentPose");
}

}  // namespace game
