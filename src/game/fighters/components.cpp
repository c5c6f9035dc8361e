#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerFighters(engine::Registry& /*registry*/) {}

}  // namespace game
