/*
 * Holds a bouncer's brain back for his entrance, then lets him move and think. The wait of 0.4
 * seconds and the pose of 1 second make about 1.4 seconds in all, while the physics step keeps
 * turning him to the fighter, then and afterwards.
 */
#include "game/bosses/william_eddy/bouncers/bouncer_entry.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void bouncerSpawn::listNeeds(Needs& needs) { needs.sibling<EnemyBrain>("AIStateManager"); }

void bouncerSpawn::onStart() { start(spawn()); }

void bouncerSpawn::onPhysicsStep() {
    if (const auto aiMove = sibling<EnemyMovement>()) aiMove->FacePlayer();
}

Routine bouncerSpawn::spawn() {
    const auto aiState = sibling<EnemyBrain>();
    if (!aiState) co_return;
    aiState.switchOff();
    co_await seconds(0.4F);
    co_await aiState->holdPose(pose::ready, 1);
    aiState->movement().canMove = true;
    aiState.switchOn();
}

}  // namespace game
