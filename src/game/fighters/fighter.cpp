/*
 * Tells fighters by their tags, and gathers the parts of one from its object.
 */
#include "game/fighters/fighter.h"

#include "engine/animation/animator.h"
#include "game/tags.h"

namespace game {

bool isFighter(const engine::Object& object) { return object.hasTag(tag::Player) || object.hasTag(tag::Player2); }

Fighter Fighter::of(engine::ObjectRef object) {
    const auto health = object.component<FighterHealth>();
    // Health alone decides here; a missing movement or combat shows only when the result is tested
    // as a bool.
    if (!health) return {};
    return {health, object.component<FighterMovement>(), object.component<FighterCombat>(),
            object.componentInChildren<engine::Animator>()};
}

}  // namespace game
