#pragma once

#include "engine/core/world.h"
#include "playtest/bot/hands.h"

namespace playtest {

/// Steps out of the line of a Dirk who is charging at the fighter. Answers whether it has taken the controls.
bool sidestepCharge(const engine::World& world, Hands& hands, const engine::Object& fighter);

}  // namespace playtest
