#pragma once

#include "game/bosses/final/landlord_brain.h"

namespace game {

/// The Landlord's flying half. It shoots at a point that it carries about, its eighth child, and each shot from its
/// main muzzle also calls down a volley.
class MegaMind2TopAIStateManager : public LandlordBrain {
public:
    engine::ObjectRef ShootPos2;
    engine::ObjectRef ShootPos3;
    /// A volley is running.
    bool Shot = false;

    MegaMind2TopAIStateManager();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    void ShootEvent() override;
    void ShootEvent2() { fireAtOwnPoint(ShootPos2); }
    void ShootEvent3() { fireAtOwnPoint(ShootPos3); }

protected:
    void run(State state) override;
    void approach() override;
    void considerAttack() override;
    void reactToHit() override;

private:
    void fly();
    void fireAtOwnPoint(engine::ObjectRef muzzle) const;
    engine::Routine HelpShoot();

    Muzzles muzzles_;
};

/// His legs. They never start a fight, but from the third hit in a row they cannot be hurt and hit back.
class MegaMind2BottomAIStateManager : public LandlordBrain {
public:
    MegaMind2BottomAIStateManager() : LandlordBrain(withFixedPoses(numbering::common)) {}

protected:
    void onArrival() override;
    void patrol() override;
    void reactToHit() override;

private:
    void AttackPlayer();
};

}  // namespace game
