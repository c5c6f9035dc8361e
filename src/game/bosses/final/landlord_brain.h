#pragma once

#include <array>

#include "game/enemies/brain/shooting_brain.h"

namespace game {

/// What the brains of the Landlord's four bodies share: a brawler with two swings, a knock-down blow, a dash and a
/// combo, who with `FlyMode` shoots instead and with `IsRodorv` slams and throws a hand.
class LandlordBrain : public ShootingBrain {
public:
    bool IsRodorv = false;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onTriggerEnter(engine::Object& other) override { noteEnemy(other); }
    void onCollisionEnter(engine::Object& other) override;

protected:
    /// Six places from which a volley leaves, in order.
    struct Muzzles {
        std::array<engine::ObjectRef, 6> projPoint;

        void listFields(engine::Fields& fields);
    };

    /// Without `fixedPoses` its blows are those that the attack component lists.
    explicit LandlordBrain(StateNumbering states, bool fixedPoses = true);

    void reviewArrival() override;
    void considerAttack() override;
    /// Near enough to its slot to strike or, flying, to the fighter to shoot.
    virtual void onArrival() { beginAttack(); }

    void runStyle() override;
    bool hasTurn() const override;
    void endSwing() override;
    void tryCombo() override;
    void considerLeaving() override;
    /// With `IsRodorv` it never leaves the attack, but throws a hand at a fighter who backs off.
    void considerHandThrow();

    /// The ring for which it heads when a wall turns it back.
    int ringAfterWall() const;
    engine::Routine volley(engine::Template shot, const Muzzles& muzzles);

private:
    /// The fighter is within this distance, but no nearer than its own slot.
    bool fighterIsWithin(float reach) const;
};

}  // namespace game
