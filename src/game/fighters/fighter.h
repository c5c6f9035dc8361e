#pragma once

#include "game/fighters/fighter_combat.h"
#include "game/fighters/fighter_health.h"
#include "game/fighters/fighter_movement.h"

namespace game {

/// Tagged "Player" or "Player2".
bool isFighter(const engine::Object& object);

/// The parts of either fighter, for those who need not tell the two apart.
struct Fighter {
    /// Empty if the object is no fighter.
    static Fighter of(engine::ObjectRef object);

    engine::Ref<FighterHealth> health;
    engine::Ref<FighterMovement> movement;
    engine::Ref<FighterCombat> combat;
    engine::AnimatorRef animator;

    /// Its health, movement and combat are all there.
    explicit operator bool() const { return health && movement && combat; }
};

}  // namespace game
