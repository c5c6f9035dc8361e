/*
 * Moves a marker towards the nearest fighter until its time runs out, then lets the subclass act
 * through `release` and removes the object.
 */
#include "game/enemies/shots/homing_marker.h"

#include "game/enemies/shots/projectile.h"
#include "game/enemies/slots/quarry.h"

namespace game {

using namespace engine;

namespace {

constexpr Name releaseCall = "destroy";
constexpr Name removeCall = "destroyall";

}  // namespace

void HomingMarker::listCalls(Calls& calls) {
    calls(releaseCall, &HomingMarker::destroy)(removeCall, &HomingMarker::destroyall);
}

void HomingMarker::onStart() {
    // Both calls get the same delay, so `release` depends on being queued ahead of the removal.
    callAfter(releaseCall, time);
    callAfter(removeCall, time);
}

void HomingMarker::onFrame() {
    // Chosen anew in every frame, so the marker can switch fighters midway. With no fighter it
    // stays where it is.
    targetobject = nearestFighter(*this).fighter;
    if (!targetobject) return;
    target = targetobject->position();
    object().setPosition(moveTowards(object().position(), target, speed * frameTime()));
    object().z = 0;
}

void HomingMarker::destroy() {
    log("Has reached the point to instanciate bottle");
    release();
}

void Target::listFields(Fields& fields) {
    HomingMarker::listFields(fields);
    fields("bottle", bottle)("bottlepos", bottlepos);
}

void Target::release() { createAt(bottle, bottlepos); }

}  // namespace game
