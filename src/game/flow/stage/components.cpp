#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerStage(engine::Registry& /*registry*/) {}

}  // namespace game
