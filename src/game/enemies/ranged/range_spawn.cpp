/*
 * Creates `tospawn` at `spawnpoint` when a fighter enters the trigger, then removes its own
 * object. Anything else that enters, or a lowered `canspawn`, leaves it waiting.
 */
#include "game/enemies/ranged/range_spawn.h"

#include "game/enemies/shots/projectile.h"
#include "game/fighters/fighter.h"

namespace game {

void rangespawn::listNeeds(engine::Needs& needs) {
    needs.filled(static_cast<bool>(tospawn), "tospawn").filled(static_cast<bool>(spawnpoint), "spawnpoint");
}

void rangespawn::onTriggerEnter(engine::Object& other) {
    if (!canspawn || !isFighter(other)) return;
    createAt(tospawn, spawnpoint);
    canspawn = false;
    object().remove();
}

}  // namespace game
