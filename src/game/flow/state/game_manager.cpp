/*
 * Holds the mode of the running game and applies it in each frame to the input and the camera
 * rigs, so other classes just set the flags.
 */
#include "game/flow/state/game_manager.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

engine::Ref<GameManager> GameManager::find(const engine::World& world) {
    return world.findByTag(tag::Managers).component<GameManager>();
}

void GameManager::listFields(engine::Fields& fields) {
    fields("isMenu", isMenu)("isSinglePlayer", isSinglePlayer)("isMultiplayer", isMultiplayer)("isVideo", isVideo);
    fields("gm", gm);
}

void GameManager::onStart() {
    Cam1 = gm.child(named::MultiplayerCam);
    Cam2 = gm.child(named::SingleplayerCam);
    isVideo = false;
    switchRigs();
}

void GameManager::onFrame() {
    // Clears the mode before the input and the rigs read it.
    if (isMenu) isMultiplayer = isSinglePlayer = false;
    world().input().solo = !isMultiplayer;
    switchRigs();
}

void GameManager::switchRigs() const {
    // With no mode, as in the menu, both rigs stay as they were.
    if (!isSinglePlayer && !isMultiplayer) return;
    Cam1.setActive(!isSinglePlayer);
    Cam2.setActive(isSinglePlayer);
}

}  // namespace game
