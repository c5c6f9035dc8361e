/*
 * Files a collider with the physics index while it is switched on and works out its bounds afresh
 * at each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"

namespace engine {

Rect Collider::bounds() const { return Shape::of(*this).bounds; }

void Collider::listFields(Fields& fields) {
    fields("size", size)("offset", offset)("radius", radius)("trigger", trigger);
}

void Collider::onSwitchedOn() { placement_ = &world().physics().colliders_->add(*this); }

// `placement_` is cleared before the index drops the placement, so it is not left dangling.
void Collider::onSwitchedOff() { world().physics().colliders_->remove(*std::exchange(placement_, nullptr)); }

}  // namespace engine
