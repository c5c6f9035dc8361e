#pragma once

#include "engine/core/component.h"

namespace game {

/// The pause menu or the game-over screen has the time scale; effects leave it alone.
bool screenHoldsTime(const engine::World& world);

/// Sets the time scale for some real seconds and then back to 1, even if the routine is cut short.
/// Quirk: the first of two overlapping bends to end also ends the other.
engine::Routine bendTime(engine::World& world, float scale, float realSeconds);

/// A hit-stop alone, for objects that need no other feedback.
class Freezeframe : public engine::Component {
public:
    float freezeTime = 0;

    void Freeze() { start(bendTime(world(), 0, freezeTime)); }

    void listFields(engine::Fields& fields) override { fields("freezeTime", freezeTime); }
    void listCalls(engine::Calls& calls) override { calls("Freeze", &Freezeframe::Freeze); }
};

}  // namespace game
