/*
 * Each frame slides a hittable enemy towards the nearest fighter's height and out to at least
 * `range` sideways; while it cannot be hit, it holds still.
 */
#include "game/enemies/movement/hover.h"

#include "engine/physics/collider.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void Hover::onFrame() {
    const auto health = sibling<EnemyHealth>();
    const auto collider = sibling<Collider>();
    const ObjectRef fighter = nearestFighter(*this).fighter;
    if (!health || !health->canhit || health->Invulnarable || !collider || !fighter) return;
    const Vec2 offset = collider->bounds().centre() - fighter->position();
    // The offset keeps its side: (-2, 1) heads for (-3.2, 0), while an x already beyond `range`
    // stays as it is.
    const Vec2 wanted{std::copysign(std::max(std::abs(offset.x), range), offset.x), 0};
    object().setPosition(object().position() + moveTowards(offset, wanted, speed * frameTime()) - offset);
}

}  // namespace game
