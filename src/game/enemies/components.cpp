#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerEnemies(engine::Registry& /*registry*/) {}

}  // namespace game
