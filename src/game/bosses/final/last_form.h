#pragma once

#include "game/bosses/final/landlord_brain.h"

namespace game {

/// The Landlord's last form: a brawler who finds his target from afar, swings whatever the fighter is doing, and falls
/// back to the far ring for two seconds after each blow.
class MegaMindAIPhase3StateManager : public LandlordBrain {
public:
    MegaMindAIPhase3StateManager() : LandlordBrain(bossBrawler(numbering::common)) {}

    void listFields(engine::Fields& fields) override;
    void onCollisionEnter(engine::Object& other) override;

protected:
    void considerAttack() override;
    void onArrival() override;
    void attack() override;
    void runStyle() override;
    engine::Name dashPose() const override;
    void considerLeaving() override;
    void reactToHit() override;

private:
    bool takeTurn();
    void swingStyle();
    void chargeStyle();
    void flurryStyle();
    void endBlow();
    void fallBack();
    engine::Routine MoveToPoint3();
};

}  // namespace game
