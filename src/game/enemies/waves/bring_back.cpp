/*
 * Puts an enemy back into play at a spawn point and, if it has a street brain, sets it walking
 * towards the player. Health is not refilled here, since `resetForReuse()` did that before the
 * enemy was hidden.
 */
#include "game/enemies/waves/bring_back.h"

#include "engine/animation/animator.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"

namespace game {

void bringBack(engine::Object& enemy, const engine::Object& spawnPoint) {
    enemy.show();
    engine::AnimatorRef(enemy.component<engine::Animator>()).raise(pose::Alive);
    enemy.setPosition(spawnPoint.position());
    enemy.setRotation(spawnPoint.rotation());

    const auto brain = enemy.component<AIStateManager>();
    if (!brain) return;
    brain->setEnabled(true);
    brain->isAnimOff = false;
    brain->myState = State::moveToPlayer;
    // An enemy with this brain must also carry an `EnemyMovement`; attack and health may be
    // absent.
    enemy.component<EnemyMovement>().switchOn();
    if (const auto attack = enemy.component<EnemyAttack>()) attack->attack = true;
    if (const auto health = enemy.component<EnemyHealth>()) {
        health->setEnabled(true);
        health->isBeingKB = false;
        health->canhit = true;
    }
}

}  // namespace game
