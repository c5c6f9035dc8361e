#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerWilliamAndEddy(engine::Registry& /*registry*/) {}

}  // namespace game
