#pragma once

#include "engine/core/world.h"
#include "playtest/bot/hands.h"

namespace playtest {

/// Jumps when the Landlord's cue says so. Answers whether it has taken the controls.
bool jumpShockwave(const engine::World& world, Hands& hands);

}  // namespace playtest
