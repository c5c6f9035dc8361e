/*
 * Opens and closes the game-over screen. gameover blocks the pause button, freezes the one-player
 * fighter, shows the canvas and slows the clock. Exit restores the clock and loads the menu, while
 * GameLauncher::Retry closes the canvas on a path of its own.
 */
#include "game/flow/state/game_over_screen.h"

#include "engine/core/world.h"
#include "engine/ui/control.h"
#include "game/flow/state/front_end.h"
#include "game/tags.h"

namespace game {

namespace {
// At this scale one game second takes 1000 real ones.
constexpr float crawl = 0.001F;
}  // namespace

engine::Ref<GameOverScreen> GameOverScreen::find(const engine::World& world) {
    return world.findByTag(tag::gameover).component<GameOverScreen>();
}

void GameOverScreen::listFields(engine::Fields& fields) {
    fields("gocanvas", gocanvas)("retry", retry)("pause", pause)("player", player);
}

void GameOverScreen::listCalls(engine::Calls& calls) {
    calls("gameover", &GameOverScreen::gameover)("Exit", &GameOverScreen::Exit);
}

void GameOverScreen::onStart() {
    gocanvas.hide();
    game = GameManager::find(world());
    black = findByTag(tag::black);
}

void GameOverScreen::onFrame() {
    joy = findByTag(tag::JOY);
    if (world().sceneIndex() == menuScene) black.show();
}

void GameOverScreen::gameover() {
    // checkState::onStart clears onUI again when a stage starts.
    if (const auto menu = pause ? pause.component<PauseScreen>() : PauseScreen::find(world())) menu->onUI = true;
    joy.hide();
    if (const auto fighter = player.component<Steerable>(); fighter && game && game->isSinglePlayer) fighter->freeze();
    // A two-player game calls this in every frame; taking the focus each time would put Exit out of reach.
    if (const auto button = retry.component<engine::Control>(); button && !isOpen()) button->select();
    // Must follow the focus check above, as isOpen reads whether this canvas is active.
    gocanvas.show();
    if (!Hud) Hud = findByTag(tag::Hud);
    Hud.hide();
    world().clock().timeScale = crawl;
}

void GameOverScreen::Exit() {
    // Undoes the crawl that gameover set.
    world().clock().timeScale = 1;
    gocanvas.hide();
    joy.hide();
    black.show();
    loadScene(menuScene);
}

}  // namespace game
