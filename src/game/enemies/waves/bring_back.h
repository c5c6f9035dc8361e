#pragma once

#include "engine/core/object.h"

namespace game {

/// Shows a placed enemy, beaten or still fighting, at a spawn point. A street enemy is also made ready to come on.
void bringBack(engine::Object& enemy, const engine::Object& spawnPoint);

}  // namespace game
