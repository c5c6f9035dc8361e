/*
 * Starts, continues, retries and quits games. The calls that start one check isReady, pick a
 * scene, let beginGame write the mode and fresh lives and health into GameManager, StateManager
 * and SaveManager, and then load the scene. Continue and Retry work on the stage numbers in Save,
 * which onStart fills from the preferences.
 */
#include "game/flow/state/game_launcher.h"

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/flow/state/restart_table.h"

namespace game {

void GameLauncher::listFields(engine::Fields& fields) { fields("gocanvas", gocanvas)("black", black); }

void GameLauncher::listCalls(engine::Calls& calls) {
    calls("Singleplayer", &GameLauncher::Singleplayer)("Multiplayer", &GameLauncher::Multiplayer);
    calls("ContinueSingleplayer", &GameLauncher::ContinueSingleplayer);
    calls("ContinueMultiPlayer", &GameLauncher::ContinueMultiPlayer);
    calls("Retry", &GameLauncher::Retry)("quit", &GameLauncher::quit);
}

void GameLauncher::onStart() {
    gm = GameManager::find(world());
    sm = StateManager::find(world());
    mus = MusicPlayer::find(world());
    Save = SaveManager::load(world());
    if (!Save) return;
    Save->p1StageNo = world().preferences().getInt(onePlayerStageKey);
    Save->p2StageNo = world().preferences().getInt(twoPlayerStageKey);
}

void GameLauncher::Singleplayer(int splevel) {
    if (!isReady()) return;
    // The mode must be set before the scene loads, as checkState reads it in onStart to choose
    // which fighters to spawn.
    beginGame(Mode::OnePlayer);
    loadScene(splevel);
}

void GameLauncher::Multiplayer(int mplevel) {
    if (!isReady()) return;
    beginGame(Mode::TwoPlayers);
    loadScene(mplevel);
}

void GameLauncher::ContinueSingleplayer() {
    if (isReady()) continueGame(Mode::OnePlayer, Save->p1StageNo);
}

void GameLauncher::ContinueMultiPlayer() {
    if (isReady()) continueGame(Mode::TwoPlayers, Save->p2StageNo);
}

void GameLauncher::Retry() {
    if (!isReady()) return;
    black.show();
    sm->canplace = false;
    if (gm->isSinglePlayer) {
        if (Save->P1HasDied) Save->p1StageNo = restartScene(Save->p1StageNo);
        Save->P1HasDied = false;
        // Lives and health are reset only if the game-over canvas was showing; a retry from
        // elsewhere keeps them.
        if (closeGameOver()) beginGame(Mode::OnePlayer);
        loadScene(Save->p1StageNo);
    }
    if (gm->isMultiplayer) {
        if (!Save->P2HasDied) {
            Save->p2StageNo = restartScene(Save->p2StageNo);
            Save->P1HasDied = false;
        }
        if (closeGameOver()) beginGame(Mode::TwoPlayers);
        loadScene(Save->p2StageNo);
    }
}

void GameLauncher::quit() {
    // quit works without isReady, so it tests sm itself.
    if (sm) sm->canplace = false;
    world().quit();
}

void GameLauncher::continueGame(Mode mode, int& stage) {
    // Quirk: fighter 1's flag decides in a two-player game too. After a game over, the very stage is played again.
    const int scene = Save->P1HasDied ? stage : restartScene(stage);
    // Checked before anything is changed, so a stage without a scene leaves the mode, the save and
    // the music as they were.
    if (!world().hasScene(scene)) return;
    if (mus) mus->StopMusic();
    beginGame(mode);
    closeGameOver();
    // stage refers to the number in Save, so this moves the save to the scene being loaded.
    stage = scene;
    loadScene(scene);
}

void GameLauncher::beginGame(Mode mode) {
    // While isMenu is set, GameManager clears both mode flags in every frame, so the new mode
    // would not last.
    gm->isMenu = false;
    gm->isSinglePlayer = mode == Mode::OnePlayer;
    gm->isMultiplayer = mode == Mode::TwoPlayers;
    sm->canplace = false;
    // The return keeps a one-player game from touching fighter 2's values or the two-player ones
    // of fighter 1.
    if (mode == Mode::OnePlayer) return resetFighterOne(Save->p1currentLivesSave, Save->p1currentHealthSave);

    resetFighterOne(Save->p1MulticurrentLivesSave, Save->p1MulticurrentHealthSave);
    Save->P1MulticurrentState = PUSTATE::NONE;
    sm->p2currentLives = Save->p2currentLivesSave = startingLives;
    sm->p2currentHealth = Save->p2currentHealthSave = fullHealth;
    sm->IsP2Dead = false;
    Save->P2currentState = PUSTATE::NONE;
}

void GameLauncher::resetFighterOne(int& storedLives, int& storedHealth) {
    sm->p1currentLives = storedLives = startingLives;
    sm->p1currentHealth = storedHealth = fullHealth;
    sm->IsP1Dead = false;
    Save->P1currentState = PUSTATE::NONE;
}

/// Answers whether the screen was showing.
bool GameLauncher::closeGameOver() {
    if (!gocanvas.isActive()) return false;
    // The game-over screen slowed the clock to a crawl; the next scene needs it at full speed.
    world().clock().timeScale = 1;
    gocanvas.hide();
    return true;
}

}  // namespace game
