/*
 * Keeps a slot's holder and its occupied flag current, by a check in every frame and by enemies
 * entering and leaving the trigger.
 */
#include "game/enemies/slots/move_point.h"

#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"
#include "game/tags.h"

namespace game {

using namespace engine;

void MovePoint::onFrame() {
    // Letting go of an invulnerable holder opens the slot to others; that enemy has to claim again
    // afterwards.
    if (myEnemy && (!myEnemy->isActive() || holderIsInvulnerable())) release();
}

void MovePoint::onTriggerEnter(Object& other) {
    if (!other.hasTag(tag::Enemy)) return;
    log("Make me False");
    if (const auto brain = other.component<AIStateManager>()) brain->HasEnteredMove = false;
    isOccupied = true;
}

void MovePoint::onTriggerExit(Object& other) {
    if (!other.hasTag(tag::Enemy)) return;
    // Quirk: any passer-by frees the slot, which keeps a crowd trading places.
    release();
    isOccupied = false;
}

bool MovePoint::holderIsInvulnerable() const {
    const auto health = myEnemy.component<aiHealthManager>();
    return health && health->Invulnarable;
}

}  // namespace game
