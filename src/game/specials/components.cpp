#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerSpecials(engine::Registry& /*registry*/) {}

}  // namespace game
