/*
 * Counts idle seconds from the players' horizontal control and, on the eighth, calls taxiGo, which
 * raises the warning and picks a taxi at random. The counters garytime and timer are shared by
 * both players. Separately, the trigger knocks down fighters and street enemies, using references
 * that findObjects fills one second after the start.
 */
#include "game/flow/stage/hazards/idle_taxi.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/enemies/sound/enemy_sounds.h"
#include "game/fighters/fighter.h"
#include "game/flow/stage/hazards/knock_down.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

void Gary::listFields(engine::Fields& fields) {
    fields("Taxi", Taxi)("Taxi2", Taxi2)("danger", danger)("radius", radius)("enemyMask", enemyMask);
    fields("spawnPoint1", spawnPoint1)("spawnPoint2", spawnPoint2)("spawnPoint3", spawnPoint3);
    fields("spawnPoint4", spawnPoint4)("garytime", garytime)("timer", timer);
    fields("playerID", playerID)("playerID2", playerID2);
}

void Gary::listCalls(engine::Calls& calls) { calls("taxiGo", &Gary::taxiGo)("findObjects", &Gary::findObjects); }

void Gary::onStart() {
    gm_ = GameManager::find(world());
    damageArea_ = findByName(named::damageArea);
    callAfter("findObjects", 1);
}

void Gary::findObjects() {
    firstFighter_ = findByTag(tag::Player);
    if (gm_ && gm_->isMultiplayer) secondFighter_ = findByTag(tag::Player2);
    damageArea_ = findByName(named::damageArea);
}

void Gary::onFrame() {
    if (!gm_) return;
    // A push skips the check, as it has just cleared garytime.
    if (gm_->isSinglePlayer && !countIdling(playerID)) sendIfDue();
    if (gm_->isMultiplayer) {
        // Quirk: both feed the one timer, so an idle pair gets its taxi in half the time.
        countIdling(playerID);
        countIdling(playerID2);
        sendIfDue();
    }
}

bool Gary::countIdling(int player) {
    const float push = world().input().player(player).axis(engine::Action::Horizontal);
    // Only a control at exactly 0 adds time. A slight push such as 0.2 neither counts nor resets:
    // it just pauses the count.
    if (push == 0 && (timer += frameTime()) >= 1) {
        ++garytime;
        timer = 0;
    }
    const bool pushing = push >= 0.3F || push <= -0.33F;
    // The part of a second held in timer survives the reset. With two players, either one pushing
    // keeps garytime from building up.
    if (pushing) garytime = 0;
    return pushing;
}

void Gary::sendIfDue() {
    if (garytime <= 7) return;
    callAfter("taxiGo", 0);
    garytime = 0;
}

void Gary::taxiGo() {
    // The sign runs as a routine of its own, so a taxi picked below is created without waiting for
    // it to come down. Rolls 1 and 3 show the sign and send nothing.
    start(warn(danger));
    switch (random().integer(0, 6)) {
        case 0: return send(Taxi, spawnPoint1, spawnPoint1);
        case 2: return send(Taxi2, spawnPoint3, spawnPoint4);  // Quirk: it heads the way that point 4 faces.
        case 4: return send(Taxi, spawnPoint2, spawnPoint2);
        case 5: return send(Taxi2, spawnPoint4, spawnPoint4);
        default: return;  // A false alarm.
    }
}

void Gary::send(engine::Template taxi, engine::ObjectRef placedAt, engine::ObjectRef turnedAs) {
    // Without a place, a heading or a created taxi there is no alert sound either.
    if (!placedAt || !turnedAs || !world().create(taxi, placedAt->position(), turnedAs->rotation())) return;
    if (const auto sounds = sibling<aiAudiocontroller>()) sounds->AlertSoundHigh();
}

void Gary::onTriggerEnter(engine::Object& other) {
    if (other.hasTag(tag::Player)) knockDownFighter(firstFighter_, object());
    if (other.hasTag(tag::Player2)) knockDownFighter(secondFighter_, object());
    if (other.hasTag(tag::Enemy) && damageArea_) {
        // The circle around the damage area decides which enemy falls, so it need not be the one
        // that entered.
        knockDownStreetEnemy(world().physics().overlapCircle(damageArea_->position(), radius, enemyMask).object);
    }
}

void GaryActivator::onTriggerEnter(engine::Object& other) {
    if (isFighter(other)) Gary.show();
}

void GaryActivator::onTriggerExit(engine::Object& other) {
    if (isFighter(other)) Gary.hide();
}

}  // namespace game
