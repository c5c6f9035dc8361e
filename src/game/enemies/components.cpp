/*
 * Makes the enemy components known to the engine's registry, each under a text name, one family
 * after another: shared pieces, street enemies, ranged enemies, then shots, alerts and hovering.
 * The order of the calls matters as well as their presence, so a new component has to be put in
 * its place within its family and not simply at the end.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/enemies/movement/hover.h"
#include "game/enemies/ranged/key_shooter.h"
#include "game/enemies/ranged/range_spawn.h"
#include "game/enemies/ranged/ranged_attack.h"
#include "game/enemies/ranged/ranged_brain.h"
#include "game/enemies/ranged/ranged_health.h"
#include "game/enemies/ranged/ranged_movement.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"
#include "game/enemies/shots/homing_marker.h"
#include "game/enemies/shots/projectile.h"
#include "game/enemies/slots/near_slot_watch.h"
#include "game/enemies/sound/enemy_sounds.h"
#include "game/enemies/street/street_attack.h"
#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"
#include "game/enemies/street/street_movement.h"

namespace game {

// Within each family the senses come before the brain, so that it acts on this frame's measurements.
void registerEnemies(engine::Registry& registry) {
    // Each string repeats the spelling of its class, odd capitals included. The compiler does not
    // tie the two together, so renaming a class leaves its registered name as it was.
    registry.add<MovePoint>("MovePoint").add<AIChecks>("AIChecks");

    registry.add<AIMovementChecks>("AIMovementChecks").add<AIPlayerInRadius>("AIPlayerInRadius");
    // The movement measures the distances to the fighter and the slots in its own frame step.
    // Behind AIStateManager, those values would be a frame old when the brain reads them.
    registry.add<AiMovement>("AiMovement").add<aiHealthManager>("aiHealthManager");
    registry.add<AIStateManager>("AIStateManager").add<AIAttack>("AIAttack");
    registry.add<AIDistanceFromPlayer>("AIDistanceFromPlayer").add<AIAnimationManager>("AIAnimationManager");

    registry.add<RangedAIMovementChecks>("RangedAIMovementChecks");
    registry.add<RangedAIPlayerInRadius>("RangedAIPlayerInRadius");
    // The ranged family keeps the same sequence: checks and radius, movement and health, and only
    // then the state manager and the attack.
    registry.add<RangedAiMovement>("RangedAiMovement").add<RangedaiHealthManager>("RangedaiHealthManager");
    registry.add<RangedAIStateManager>("RangedAIStateManager").add<RangedAIAttack>("RangedAIAttack");
    registry.add<RangedAIDistanceFromPlayer>("RangedAIDistanceFromPlayer");
    registry.add<Ranged>("Ranged").add<rangespawn>("rangespawn");

    registry.add<bottlethrow>("bottlethrow").add<Target>("Target");
    registry.add<AlertManager>("AlertManager").add<aiAudiocontroller>("aiAudiocontroller");
    registry.add<Alertenter>("Alertenter").add<Hover>("Hover");
}

}  // namespace game
