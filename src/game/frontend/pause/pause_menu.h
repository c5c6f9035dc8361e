#pragma once

#include "game/flow/state/front_end.h"
#include "game/flow/state/game_manager.h"

namespace game {

class FighterMovement;

/// Stops the game and offers resume, the settings and the way back to the main menu.
class PauseMenu : public engine::Kept<PauseMenu>, public PauseScreen {
public:
    bool isPaused = false;        ///< Also while the settings are open.
    engine::ObjectRef pauseMenu;  ///< The pause panel.
    engine::ObjectRef SM;
    engine::Ref<GameManager> game;
    engine::ObjectRef settingsCanvas;
    engine::ObjectRef joy;  ///< The stage's on-screen stick, which its pause button hands over.
    engine::ObjectRef black;

    void Pause();
    void Resume();
    /// Opens the settings.
    void LoadMenu();
    /// Closes the settings.
    void ExitMenu();
    void Exit();
    bool isOpen() const override { return isPaused; }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

private:
    void letFightersMove(bool allowed);
    void close();

    engine::Ref<FighterMovement> player;
    engine::Ref<FighterMovement> player2;
    engine::ObjectRef hud;
};

}  // namespace game
