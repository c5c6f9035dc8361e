/*
 * Creates enemies from a template at a point measured once, a tenth of the view's width past its
 * right edge.
 */
#include "game/flow/stage/sections/edge_spawner.h"

#include "engine/camera/view.h"
#include "engine/core/world.h"

namespace game {

void SpawnEnemy::listFields(engine::Fields& fields) {
    fields("enemy", enemy)("InstanciateEnemies", InstanciateEnemies)("AllowedEnemyNo", AllowedEnemyNo)("final", final);
}

void SpawnEnemy::onStart() {
    callAfter("find", 1);
    noOfEnemies = 0;
}

void SpawnEnemy::find() { final = world().view().viewportToWorld({1.1F, 0}); }

void SpawnEnemy::onFrame() {
    // With AllowedEnemyNo at 3, the counts 0 to 3 pass, so four enemies come.
    if (!InstanciateEnemies || noOfEnemies > AllowedEnemyNo) return;
    ++noOfEnemies;
    world().create(enemy, final);
}

}  // namespace game
