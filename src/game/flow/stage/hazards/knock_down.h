#pragma once

#include "engine/core/component.h"

namespace game {

// A hazard knocks down fighters and street enemies, and nothing else. Both do nothing to any other object.
/// The fighter's spark shows where the hazard meets him.
void knockDownFighter(engine::ObjectRef fighter, const engine::Object& hazard);
void knockDownStreetEnemy(engine::ObjectRef enemy);

/// Shows a hazard's warning sign for as long as it takes to read and react.
engine::Routine warn(engine::ObjectRef sign);

}  // namespace game
