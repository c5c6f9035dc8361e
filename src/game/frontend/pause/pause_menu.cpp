/*
 * Pauses by setting the clock's time scale to 0, swapping the HUD and the stick for the pause
 * panel and disabling the fighters' movement; Resume undoes all of this. Resume and Exit both go
 * through close, which restarts the clock and clears the flags. Opening the settings sets onUI,
 * which makes onFrame ignore the pause key.
 */
#include "game/frontend/pause/pause_menu.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/fighters/fighter_movement.h"
#include "game/flow/state/state_manager.h"
#include "game/tags.h"

namespace game {

void PauseMenu::listFields(engine::Fields& fields) {
    fields("isPaused", isPaused)("pauseMenu", pauseMenu)("SM", SM)("game", game);
    fields("settingsCanvas", settingsCanvas)("black", black)("onUI", onUI);
}

void PauseMenu::listCalls(engine::Calls& calls) {
    calls("Pause", &PauseMenu::Pause)("Resume", &PauseMenu::Resume)("Exit", &PauseMenu::Exit);
    calls("LoadMenu", &PauseMenu::LoadMenu)("ExitMenu", &PauseMenu::ExitMenu);
}

void PauseMenu::onStart() {
    world().clock().timeScale = 1;
    pauseMenu.hide();
    settingsCanvas.hide();
}

void PauseMenu::onFrame() {
    if (!game || game->isMenu) return;
    // Searched for until it is found, because Pause and Resume can only hide and show the HUD that
    // is held here.
    if (!hud && !game->isVideo) hud = findByTag(tag::Hud);
    if (!game->isSinglePlayer || onUI || !world().input().button(engine::virtual_button::Pause).pressed) return;
    if (isPaused) {
        Resume();
    } else {
        Pause();
    }
}

void PauseMenu::Pause() {
    world().clock().timeScale = 0;
    hud.hide();
    pauseMenu.show();
    joy.hide();
    letFightersMove(false);
    isPaused = true;
}

void PauseMenu::Resume() {
    close();
    joy.show();
    hud.show();
    letFightersMove(true);
}

void PauseMenu::LoadMenu() {
    onUI = true;
    isPaused = true;
    pauseMenu.hide();
    settingsCanvas.show();
}

// Quirk: `onUI` stays set, so after the settings only the resume button resumes.
void PauseMenu::ExitMenu() {
    isPaused = true;
    pauseMenu.show();
    settingsCanvas.hide();
}

void PauseMenu::Exit() {
    close();
    black.show();
    joy.hide();
    loadScene(menuScene);
}

void PauseMenu::letFightersMove(bool allowed) {
    // A lookup that finds nothing keeps the fighter from an earlier call, so one that was stopped
    // can still be released.
    if (const engine::ObjectRef fighter = findByTag(tag::Player)) player = fighter.component<FighterMovement>();
    if (const engine::ObjectRef fighter = findByTag(tag::Player2)) player2 = fighter.component<FighterMovement>();
    player.setEnabled(allowed);
    if (game && game->isMultiplayer) player2.setEnabled(allowed);
}

void PauseMenu::close() {
    if (const engine::Ref<StateManager> state = SM.component<StateManager>()) state->canplace = false;
    world().clock().timeScale = 1;
    pauseMenu.hide();
    isPaused = false;
    onUI = false;
}

}  // namespace game
