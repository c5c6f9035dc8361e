#pragma once

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace game {

/// How every won fight ends: the banner shows at the object tagged "Midpoint" and, after the wait, so does the gate.
///
///     start(victorySequence(world(), vic, GateTonext, engine::realSeconds(1)));
///
/// A watcher that starts it in every frame with a wait in game time guards the start with a `StartLimit`.
engine::Routine victorySequence(engine::World& world, engine::ObjectRef banner, engine::ObjectRef gate,
                                engine::Wait wait);

}  // namespace game
