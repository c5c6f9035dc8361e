#pragma once

#include "game/bosses/final/landlord_brain.h"

namespace game {

/// The Landlord on foot. He strikes once and teleports away, escapes the same way from every third hit, and calls a
/// new pair of minions whenever both are gone.
class MegaMindAIStateManager : public LandlordBrain {
public:
    /// The one shot that follows a fighter; `projectile` makes up the volley.
    engine::Template Targetprojectile;
    std::vector<engine::ObjectRef> TelePortPoint;
    /// The object that carries the minion spawner.
    engine::ObjectRef MegaMindSpawn;

    /// A teleport is due or under way, and holds back the answer to a hit.
    bool isTeleport = false;
    /// The teleport point that he chose last.
    int currentPosition = 0;

    MegaMindAIStateManager();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(engine::Object& other) override;

    void ShootEvent() override { start(WaitForShoot()); }

protected:
    void run(State state) override;
    void reactToHit() override;
    void clearActionPoses() override;
    void considerAttack() override;
    void runStyle() override;
    void considerLeaving() override;

private:
    void keepMinionsUp() const;
    void chooseStrike();
    void walkUp();
    engine::Routine WaitForShoot();
    engine::Routine DeactivateMove();

    void chooseTeleport();
    void moveToNextPoint();
    engine::Routine vanishAndReturn();
    engine::Routine TelePort();
    engine::Routine AttackTelePort();

    Muzzles muzzles_;
    std::array<float, 3> distFromTeleport{};
};

}  // namespace game
