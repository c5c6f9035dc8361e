#pragma once

#include "engine/core/world.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace testing_support {

/// Brings a fighter down to their last breath and knocks that out of them.
inline void putOut(engine::World& world, int player) {
    const game::Fighter fighter =
        game::Fighter::of(world.findByTag(player == 0 ? game::tag::Player : game::tag::Player2));
    if (!fighter || fighter.health->CurrentHealth <= 0) return;
    const auto state = game::StateManager::find(world);
    (player == 0 ? state->p1currentLives : state->p2currentLives) = 1;
    fighter.health->CurrentHealth = 1;
    fighter.health->KnockBackAttack();
}

}  // namespace testing_support
