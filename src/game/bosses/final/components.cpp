#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerFinalBoss(engine::Registry& /*registry*/) {}

}  // namespace game
