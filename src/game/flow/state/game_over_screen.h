#pragma once

#include "game/flow/state/game_manager.h"

namespace game {

/// The screen that all but stops the game when the last life is gone, and offers Retry and Exit.
class GameOverScreen : public engine::Kept<GameOverScreen> {
public:
    /// The one on the object tagged "gameover".
    static engine::Ref<GameOverScreen> find(const engine::World& world);

    engine::ObjectRef gocanvas;
    engine::ObjectRef retry;   ///< The button that has the focus when the screen opens.
    engine::ObjectRef pause;   ///< The pause menu; if left out, the object tagged "Pausemenu".
    engine::ObjectRef player;  ///< A fighter to freeze in a one-player game.

    void gameover();
    void Exit();
    bool isOpen() const { return gocanvas.isActive(); }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<GameManager> game;
    engine::ObjectRef black;
    engine::ObjectRef joy;
    engine::ObjectRef Hud;
};

/// The part of a fighter that the game-over screen switches off.
class Steerable {
public:
    virtual ~Steerable() = default;
    virtual void freeze() = 0;
};

}  // namespace game
