#pragma once

#include "engine/core/world.h"

namespace playtest {

/// How a scene was left, told by the kind of component that asked for the load.
enum class Departure : std::uint8_t {
    Exit,   ///< Its own way out: a stage's gate, a video's own end, a quiz's last answer, or a new game from the menu.
    Retry,  ///< Again after a game over, from where the restart table says.
    Stray,  ///< Anything else: the pause menu, the game-over screen's way to the menu, or a load nothing should ask.
};

/// Judges the load that has just happened. `gameWasOver` is whether the game-over screen was open the frame before.
Departure judgeLoad(const engine::World& world, int sceneLeft, bool gameWasOver);
/// Who asked for the scene that is loaded, to explain a stray load.
std::string askedBy(const engine::World& world);
/// The scene that the campaign goes on to: the next one, and after the last the main menu.
int successor(const engine::World& world, int scene);

}  // namespace playtest
