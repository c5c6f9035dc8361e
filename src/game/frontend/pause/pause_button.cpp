/*
 * Connects the on-screen pause button to the pause menu: it finds the menu and the stage's stick
 * by tag, hands the stick over on each frame and passes a press on. A second component keeps
 * switching its canvas and raycaster on.
 */
#include "game/frontend/pause/pause_button.h"

#include "engine/input/input.h"
#include "engine/ui/buttons.h"
#include "game/tags.h"

namespace game {

void MobliePause::onStart() {
    pMenu = findByTag(tag::Pausemenu).component<PauseMenu>();
    joy = findByTag(tag::JOY);

    // The pause menu itself reads the pause key only in a one-player game.
    const engine::Ref<GameManager> mode = GameManager::find(world());
    const engine::Ref<engine::Button> button = sibling<engine::Button>();
    if (button && mode && mode->isMultiplayer) button->shortcut = engine::virtual_button::Pause;
}

void MobliePause::onFrame() {
    // Looked up again while missing, so a stick that appears after the start still reaches the
    // menu.
    if (!joy) joy = findByTag(tag::JOY);
    if (pMenu) pMenu->joy = joy;
}

void MobliePause::pauseMoblie() {
    if (pMenu) pMenu->Pause();
}

void pauseenable::listNeeds(engine::Needs& needs) {
    needs.sibling<engine::Canvas>("Canvas").sibling<engine::Raycaster>("Raycaster");
}

void pauseenable::onFrame() {
    sibling<engine::Canvas>().switchOn();
    sibling<engine::Raycaster>().switchOn();
}

}  // namespace game
