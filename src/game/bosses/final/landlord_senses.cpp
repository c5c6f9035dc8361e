/*
 * Finds two move points by name at the start and keeps `EnemyAi` in step with the tagged enemies
 * that enter and leave the trigger.
 */
#include "game/bosses/final/landlord_senses.h"

#include "game/names.h"
#include "game/tags.h"

namespace game {

using namespace engine;

void LandlordChecks::onStart() {
    point1 = findByName(named::Point1).component<MovePoint>();
    point2 = findByName(named::Point2).component<MovePoint>();
}

void LandlordChecks::onTriggerEnter(Object& other) {
    if (!other.hasTag(tag::Enemy)) return;
    log("Has reached add colide");
    EnemyAi.emplace_back(other);
}

void LandlordChecks::onTriggerExit(Object& other) {
    if (!other.hasTag(tag::Enemy)) return;
    letGo(other);
    // Removes one entry for each exit, and none for an object that is not listed, as erasing
    // `end()` is undefined.
    if (const auto listed = std::ranges::find(EnemyAi, ObjectRef(other)); listed != EnemyAi.end())
        EnemyAi.erase(listed);
}

}  // namespace game
