#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerFrontend(engine::Registry& /*registry*/) {}

}  // namespace game
