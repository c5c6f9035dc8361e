#pragma once

#include "game/frontend/pause/pause_menu.h"

namespace game {

/// The on-screen pause button. It also tells the pause menu which on-screen stick belongs to the stage.
class MobliePause : public engine::Component {
public:
    void pauseMoblie();

    void listCalls(engine::Calls& calls) override { calls("pauseMoblie", &MobliePause::pauseMoblie); }
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<PauseMenu> pMenu;
    engine::ObjectRef joy;
};

/// Keeps its canvas visible and open to touches, whoever switches it off.
class pauseenable : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onFrame() override;
};

}  // namespace game
