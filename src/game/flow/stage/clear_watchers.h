#pragma once

#include "game/flow/state/victory.h"

namespace game {

/// Ends the stage once both of its bosses are gone. The second may be left out.
class aaa : public VictoryWatcher {
public:
    engine::ObjectRef Boss;
    engine::ObjectRef Boss2;
    /// It also waits for any street enemies that they leave behind.
    bool waitsForEnemies = false;

    void listFields(engine::Fields& fields) override;
    void onFrame() override;
};

/// Ends the stage once the boss is gone, and the last bouncers that he called in.
class DeathLoader : public VictoryWatcher {
public:
    void onStart() override;
    void onFrame() override;

private:
    engine::ObjectRef WilliamDorv;
    engine::ObjectRef Bouncer1;
    engine::ObjectRef Bouncer2;
};

/// A trigger that flashes the sign named "go" when anything enters it.
class win : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onTriggerEnter(engine::Object& /*other*/) override { start(pielie()); }

private:
    engine::Routine pielie();

    engine::ObjectRef piel;
};

}  // namespace game
