/*
 * Makes the component classes of the Zoem and Pelktello fights known to the engine's registry,
 * each under a text name. Nothing is created here; the function only fills the registry it is
 * given.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/bosses/common/boss_entrance.h"
#include "game/bosses/zoem_pelktello/pelktello_arena.h"
#include "game/bosses/zoem_pelktello/pelktello_attack.h"
#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/bosses/zoem_pelktello/pelktello_movement.h"
#include "game/bosses/zoem_pelktello/ruveve_chain.h"
#include "game/bosses/zoem_pelktello/zoem_brain.h"
#include "game/bosses/zoem_pelktello/zoem_parts.h"

namespace game {

// Each string is spelled exactly like its class, odd capitals included, so renaming a class means
// deciding separately about its string. A new component of either fight needs its own entry here.
void registerZoemAndPelktello(engine::Registry& registry) {
    registry.add<PelktelloAIMovementChecks>("PelktelloAIMovementChecks");
    registry.add<PelktelloAIPlayerInRadius>("PelktelloAIPlayerInRadius");
    registry.add<PelktelloAiMovement>("PelktelloAiMovement").add<PelktelloHealthManager>("PelktelloHealthManager");
    registry.add<PelktelloAIStateManager>("PelktelloAIStateManager").add<PelktelloAIAttack>("PelktelloAIAttack");
    registry.add<PelktelloAIDistanceFromPlayer>("PelktelloAIDistanceFromPlayer");
    registry.add<PelktelloPowerUp>("PelktelloPowerUp").add<VosktoidSpawn>("VosktoidSpawn");
    registry.add<PELKUI>("PELKUI").add<PelkDeath>("PelkDeath");

    registry.add<RuveveSpawn>("RuveveSpawn");
    registry.add<ZoemAIMovementChecks>("ZoemAIMovementChecks").add<ZoemAIPlayerInRadius>("ZoemAIPlayerInRadius");
    registry.add<ZoemAiMovement>("ZoemAiMovement").add<ZoemaiHealthManager>("ZoemaiHealthManager");
    registry.add<ZoemAIStateManager>("ZoemAIStateManager").add<ZoemAIAttack>("ZoemAIAttack");
    // BossEntrance comes from the folder the bosses share, yet its entry stands here, among
    // Zoem's.
    registry.add<BossEntrance>("BossEntrance").add<ZOMUI>("ZOMUI").add<ZomDeath>("ZomDeath");
}

}  // namespace game
