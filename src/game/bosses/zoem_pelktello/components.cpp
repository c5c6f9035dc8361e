#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerZoemAndPelktello(engine::Registry& /*registry*/) {}

}  // namespace game
