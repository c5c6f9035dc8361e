/*
 * Enters the components of the game's state in the engine's registry, each under a text name equal
 * to its class name. PauseScreen and MusicPlayer are not among them: they are abstract, so they
 * can't be created themselves.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/flow/state/black_overlay.h"
#include "game/flow/state/game_launcher.h"
#include "game/flow/state/game_over_screen.h"
#include "game/flow/state/level_settings.h"
#include "game/flow/state/record_keeper.h"
#include "game/flow/state/state_manager.h"

namespace game {

void registerState(engine::Registry& registry) {
    registry.add<SaveManager>("SaveManager");
    registry.add<persistSO>("persistSO");
    registry.add<GameManager>("GameManager");
    registry.add<StateManager>("StateManager");
    registry.add<GameOverScreen>("GameOverScreen");
    registry.add<BlackOverlay>("BlackOverlay");
    registry.add<GameLauncher>("GameLauncher");
    registry.add<LevelSettings>("LevelSettings");
}

}  // namespace game
