/*
 * Knocks fighters down on contact, or 0.3 seconds after StartWait() begins, and names the beam's
 * own object as the cause; anything without a fighter's health is passed over.
 */
#include "game/bosses/william_eddy/william/beam.h"

#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {

using namespace engine;

void Beam::onFrame() {
    isWorking = true;
    log("it is Working True");
}

void Beam::onTriggerEnter(Object& other) {
    const Fighter fighter = Fighter::of(other);
    if (!fighter) return;
    fighter.health->knockedDownBy(object());
    if (other.hasTag(tag::Player2)) log("Has reached collision boxoffice");
}

Routine Beam::StartWait(ObjectRef fighter) {
    co_await seconds(0.3F);
    if (const auto health = fighter.component<HealthManager>()) health->knockedDownBy(object());
}

}  // namespace game
