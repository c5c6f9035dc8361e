#pragma once

#include "game/flow/state/game_manager.h"

namespace game {

/// Puts the game back into menu mode whenever the main menu is entered, and holds it there.
class UiReset : public engine::Component {
public:
    engine::ObjectRef gameover;  ///< The game-over canvas.

    /// Forgets the settings and the stages reached, but not the unlocked levels.
    void DeleteSaves();

    void listFields(engine::Fields& fields) override { fields("gameover", gameover); }
    void listCalls(engine::Calls& calls) override { calls("DeleteSaves", &UiReset::DeleteSaves); }
    void onStart() override;
    void onFrame() override;

private:
    void holdMenuMode() const;

    engine::Ref<GameManager> gm;
    engine::ObjectRef black;
};

}  // namespace game
