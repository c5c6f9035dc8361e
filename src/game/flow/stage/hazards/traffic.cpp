#include "game/flow/stage/hazards/traffic.h"

#include "engine/core/world.h"
#include "game/enemies/sound/enemy_sounds.h"
#include "game/fighters/fighter.h"
#include "game/flow/stage/hazards/knock_down.h"
#include "game/tags.h"

namespace game {

void moveTaxi::onFrame() {
    // Quirk: its own right is turned once more by the move, so a taxi turned by 180 degrees still drives to the right.
    object().translate(object().right() * ((MoveLeft ? -TaxiSpeed : TaxiSpeed) * frameTime()));
}

void moveTaxi::onTriggerEnter(engine::Object& other) {
    if (isFighter(other)) knockDownFighter(other, object());
    if (other.hasTag(tag::Enemy)) {
        log("enemy");
        knockDownStreetEnemy(other);
    }
}

engine::Routine moveTaxi::expire() {
    co_await engine::seconds(10);
    object().remove();
}

void taxiScript::listNeeds(engine::Needs& needs) { needs.tagged(tag::HudDanger).filled(bool(Taxi), "Taxi"); }

void taxiScript::onStart() {
    danger = findByTag(tag::HudDanger);
    callRepeating("taxiGo", 3, 10);
}

void taxiScript::taxiGo() {
    if (random().integer(0, 3) == 1) return;
    // The calls go on in a hidden lane, which can send nothing and so must not hoot.
    if (!object().isActive()) return;
    start(sendTaxi());
    if (const auto sounds = sibling<aiAudiocontroller>()) sounds->Hitsound();
}

engine::Routine taxiScript::sendTaxi() {
    if (!danger) co_return;
    co_await warn(danger);
    world().create(Taxi, object().position(), object().rotation());
}

}  // namespace game
