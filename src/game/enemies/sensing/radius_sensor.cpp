/*
 * Sweeps a circle from the enemy or from a scene point every frame and turns what it meets into
 * `playerInRange`, with the traits deciding where the sweep starts and which finds count.
 */
#include "game/enemies/sensing/radius_sensor.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/fighters/fighter.h"
#include "game/names.h"

namespace game {

using namespace engine;

void RadiusSensor::listFields(Fields& fields) {
    fields("circleRadius", circleRadius)("myTargetLayer", myTargetLayer)("playerInRange", playerInRange);
}

void RadiusSensor::listNeeds(Needs& needs) {
    if (traits_.fromRadiusPoint) needs.named(named::radiusPoint);
}

void RadiusSensor::onStart() {
    if (traits_.fromRadiusPoint) radiusPoint = findByName(named::radiusPoint);
}

void RadiusSensor::onFrame() {
    const bool isLatched = traits_.watch == Watch::Latch && playerInRange;
    if (isLatched || !origin()) return;
    const ObjectRef found = sweep();
    playerInRange = found && (traits_.watch != Watch::Fighter || isFighter(*found));
}

void RadiusSensor::DetectPlayerInRadius() {
    if (!origin()) return;
    const ObjectRef found = sweep();
    // The sweep has no end, so a hit may lie far up the screen. The distance is therefore measured
    // again, from the enemy itself; a fighter at exactly `circleRadius` does not count.
    playerInRange = found && isFighter(*found) && distance(object(), *found) < circleRadius;
}

ObjectRef RadiusSensor::sweep() const {
    return world().physics().circleCast(origin()->position(), circleRadius, {0, 1}, infinity, myTargetLayer).object;
}

}  // namespace game
