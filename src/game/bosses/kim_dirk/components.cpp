#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerKimAndDirk(engine::Registry& /*registry*/) {}

}  // namespace game
