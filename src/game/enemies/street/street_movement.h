#pragma once

#include "game/enemies/movement/enemy_movement.h"

namespace game {

/// A street enemy takes only free slots, so a fighter never has more than two attackers.
struct AiMovement : EnemyMovement {};

}  // namespace game
