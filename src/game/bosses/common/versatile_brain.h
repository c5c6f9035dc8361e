#pragma once

#include "game/enemies/brain/shooting_brain.h"

namespace game {

/// A boss's brain to which a flag lends other ways: with `FlyMode` it shoots from afar in place of its blows, and with
/// `IsRodorv` it slams in place of its combo and throws a hand.
class VersatileBrain : public ShootingBrain {
public:
    bool IsRodorv = false;

    using ShootingBrain::ShootingBrain;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;

protected:
    void runStyle() override;
    void tryCombo() override;

    /// The flyer makes for the near ring; says whether it can shoot from where it is.
    bool closeInToShoot();
    /// The flyer leaves the attack when the fighter has got far away; says whether it did.
    bool considerLanding();
    /// The long-armed one never leaves the attack, but throws a hand at a fighter who backs off.
    void considerHandThrow();
};

}  // namespace game
