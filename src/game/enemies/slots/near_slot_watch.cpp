/*
 * Tells whether both near slots of a fighter have an enemy standing at them. Each physics step
 * measures the holders' distances and updates `Has2Enemies` from the farther one. A street enemy
 * leaving the checker's trigger clears the answer and may attack again.
 */
#include "game/enemies/slots/near_slot_watch.h"

#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"
#include "game/tags.h"

namespace game {

using namespace engine;

namespace {

// The gap between the two keeps the answer steady while the enemies shuffle.
constexpr float atSlot = 1.5F;
constexpr float awayFromSlot = 2;

bool isStreetEnemy(const Object& some) { return some.hasTag(tag::Enemy) && some.component<aiHealthManager>(); }

}  // namespace

void NearSlotWatch::listFields(Fields& fields) {
    fields("point1", point1)("point2", point2)("Has2Enemies", Has2Enemies);
    fields("distaceFromPoint1", distaceFromPoint1)("distaceFromPoint2", distaceFromPoint2);
}

void NearSlotWatch::onPhysicsStep() {
    // Has to come first, because everything below reaches through both slots to their holders.
    if (!point1 || !point2 || point1->isFree() || point2->isFree()) {
        Has2Enemies = false;
        return;
    }
    if (streetEnemiesOnly_ && !point1->myEnemy->hasTag(tag::Enemy)) return;

    distaceFromPoint1 = distanceTo(point1->myEnemy->position(), point1);
    distaceFromPoint2 = distanceTo(point2->myEnemy->position(), point2);
    // Holders at 1.2 and 1.4 raise the answer, at 1.2 and 1.8 leave it as it was, and at 1.2 and 2
    // clear it.
    const float farther = std::max(distaceFromPoint1, distaceFromPoint2);
    if (farther <= atSlot) Has2Enemies = true;
    // Runs after the raise, so an invulnerable holder clears the answer even when both stand at
    // their slots.
    if (farther >= awayFromSlot || point1->holderIsInvulnerable() || point2->holderIsInvulnerable())
        Has2Enemies = false;
}

void NearSlotWatch::letGo(Object& enemy) {
    log("Has reached remove collide", enemy.name());
    if (const auto brain = enemy.component<AIStateManager>()) brain->shouldAttack = true;
    // Lasts until a later physics step finds both holders at their slots again.
    Has2Enemies = false;
}

void AIChecks::listNeeds(Needs& needs) { needs.that(point1 && point2, "its fighter's point1 and point2"); }

void AIChecks::onTriggerEnter(Object& other) {
    if (isStreetEnemy(other)) log("Has reached add colide");
}

void AIChecks::onTriggerExit(Object& other) {
    if (isStreetEnemy(other)) letGo(other);
}

}  // namespace game
