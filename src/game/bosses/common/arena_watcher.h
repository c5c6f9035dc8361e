#pragma once

#include "game/flow/state/victory.h"

namespace game {

/// Ends a fight in which street enemies take part: the boss's bar goes with the boss, and the victory waits until the
/// last of the others is beaten too.
class ArenaWatcher : public VictoryWatcher {
public:
    engine::ObjectRef Boss;
    engine::ObjectRef HUD;
    engine::ObjectRef BossUI;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onFrame() override;

protected:
    virtual bool bossIsGone() const { return !Boss; }
};

}  // namespace game
