/*
 * Keeps a body on the physics list while it is switched on and clears its motion state whenever it
 * is switched or teleported.
 */
#include "engine/physics/body.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

void Body::teleport(Vec2 place) {
    object().setPosition(place);
    forgetMotion();
}

void Body::listFields(Fields& fields) { fields("mass", mass)("stoppedByWalls", stoppedByWalls); }

void Body::onSwitchedOn() {
    forgetMotion();
    world().physics().bodies_.push_back(this);
}

void Body::onSwitchedOff() {
    forgetMotion();
    std::erase(world().physics().bodies_, this);
}

void Body::forgetMotion() {
    // Without a target, `destination` falls back to the present position, so a pending move is
    // dropped.
    target_.reset();
    settled_.reset();
    lastMove_ = {};
    object().drawOffset = {};
}

}  // namespace engine
