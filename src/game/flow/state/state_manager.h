#pragma once

#include "game/flow/state/game_manager.h"
#include "game/flow/state/save_manager.h"
#include "game/start_limit.h"

namespace game {

/// The preference keys of the scenes that the one-player and the two-player game have reached.
inline constexpr const char* onePlayerStageKey = "p1current";
inline constexpr const char* twoPlayerStageKey = "p2current";

/// The live game state: the fighters' lives and health across scenes, and the two-player game over.
class StateManager : public engine::Kept<StateManager> {
public:
    /// The one on the object tagged "State".
    static engine::Ref<StateManager> find(const engine::World& world);

    engine::ObjectRef Player1;
    engine::ObjectRef Player2;
    int p1currentLives = 0;
    int p2currentLives = 0;
    int p1currentHealth = 0;
    int p2currentHealth = 0;
    bool IsP1Dead = false;
    bool IsP2Dead = false;
    bool isdeadmenu = false;  ///< Both fighters of a two-player game died; the main menu clears it.
    /// While set, the live values rule the record; while clear, the record rules them.
    bool canplace = false;
    engine::Ref<game::SaveManager> SaveManager;
    engine::ObjectRef gameover;
    engine::ObjectRef Hud;
    engine::Ref<GameManager> gm;

    void listFields(engine::Fields& fields) override;
    void onCreated() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    void takeUpRecord();
    void copyFromRecord();
    void stepOnePlayer();
    void stepTwoPlayers();
    void endTwoPlayerGame();
    void startCanplaceTimer();
    engine::Routine canplaceTimer();

    StartLimit timerLimit_;
};

}  // namespace game
