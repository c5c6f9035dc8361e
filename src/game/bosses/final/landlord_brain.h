#pragma once

#include <array>

#include "game/bosses/common/boss_brawler.h"
#include "game/bosses/common/versatile_brain.h"

namespace game {

/// What the brains of the Landlord's four bodies share: a brawler with two swings, a knock-down blow, a dash and a
/// combo.
class LandlordBrain : public VersatileBrain {
public:
    void onTriggerEnter(engine::Object& other) override { noteEnemy(other); }
    void onCollisionEnter(engine::Object& other) override { noteBump(other); }

protected:
    /// Six places from which a volley leaves, in order.
    struct Muzzles {
        std::array<engine::ObjectRef, 6> projPoint;

        void listFields(engine::Fields& fields);
    };

    explicit LandlordBrain(const MeleeTraits& traits) : VersatileBrain(traits) {}

    /// All but the last form strike with fixed poses, whatever their attack component lists.
    static constexpr MeleeTraits withFixedPoses(StateNumbering states) {
        MeleeTraits traits = bossBrawler(states);
        traits.fixedPoses = true;
        return traits;
    }

    void considerAttack() override;
    /// Near enough to its slot to strike or, flying, to the fighter to shoot.
    virtual void onArrival() { beginAttack(); }

    void considerLeaving() override;

    /// The ring for which it heads when a wall turns it back.
    int ringAfterWall() const;
    engine::Routine volley(engine::Template shot, const Muzzles& muzzles);
};

}  // namespace game
