#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerState(engine::Registry& /*registry*/) {}

}  // namespace game
