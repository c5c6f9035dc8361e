/*
 * Declares the component behind the start buttons, which turns a choice of mode and stage into
 * reset state and a scene load.
 */
#pragma once

#include "game/flow/state/front_end.h"
#include "game/flow/state/state_manager.h"

namespace game {

/// What the buttons that start a game do: new game, continue, retry and quit.
class GameLauncher : public engine::Component {
public:
    engine::ObjectRef gocanvas;  ///< The game-over canvas.
    engine::ObjectRef black;

    void Singleplayer(int splevel);
    void Multiplayer(int mplevel);
    void ContinueSingleplayer();
    void ContinueMultiPlayer();
    void Retry();
    void quit();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

private:
    enum class Mode { OnePlayer, TwoPlayers };

    // The private steps use these refs unchecked, so test this first. mus is left out because a
    // game can start without music.
    bool isReady() const { return gm && sm && Save; }
    // Writes the scene that is loaded back into stage.
    void continueGame(Mode mode, int& stage);
    void beginGame(Mode mode);
    void resetFighterOne(int& storedLives, int& storedHealth);
    bool closeGameOver();

    engine::Ref<GameManager> gm;
    engine::Ref<StateManager> sm;
    engine::Ref<SaveManager> Save;
    engine::Ref<MusicPlayer> mus;
};

}  // namespace game
