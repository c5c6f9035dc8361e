/*
 * Lends the world's time scale to a passing effect, and gives way to an open pause or game-over
 * screen both before the bend and at its end.
 */
#include "game/fighters/feedback/time_bend.h"

#include "engine/core/world.h"
#include "game/flow/state/front_end.h"
#include "game/flow/state/game_over_screen.h"

namespace game {

bool screenHoldsTime(const engine::World& world) {
    const auto pause = PauseScreen::find(world);
    const auto gameOver = GameOverScreen::find(world);
    return (pause && pause->isOpen()) || (gameOver && gameOver->isOpen());
}

engine::Routine bendTime(engine::World& world, float scale, float realSeconds) {
    if (screenHoldsTime(world)) co_return;
    world.clock().timeScale = scale;
    const engine::Finally restore([&world] {
        // A screen opened during the bend keeps the scale it has set.
        if (!screenHoldsTime(world)) world.clock().timeScale = 1;
    });
    co_await engine::realSeconds(realSeconds);
}

}  // namespace game
