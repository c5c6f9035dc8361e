#pragma once

#include "game/flow/state/state_manager.h"

namespace game {

/// Sets a stage up: brings the fighters in, points the kept camera rigs at it, and lifts the black overlay.
class checkState : public engine::Component {
public:
    engine::Template player;  ///< The fighter of a one-player game.
    engine::ObjectRef p1hud;
    engine::ObjectRef p2hud;
    engine::ObjectRef p1;
    engine::ObjectRef p2;

    /// Binds both rigs to the stage's bounds.
    void Find();
    /// Looks the two-player rig's target group up again.
    void fade();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    void spawnOne();
    void spawnTwo();
    void showMode(bool twoPlayers) const;
    void fillTargetGroup() const;

    engine::Ref<GameManager> gm;
    engine::Ref<StateManager> sm;
    engine::ObjectRef CamSingle;
    engine::ObjectRef CamMulti;
    engine::ObjectRef Targets;
    engine::ObjectRef bounds;
    engine::ObjectRef Spawner;
};

}  // namespace game
