#pragma once

#include "game/enemies/brain/melee_brain.h"

namespace game {

/// A brawler's brain with the extra moves that street kinds and several bosses share: shots, the thrown hand, the
/// long slam and the end of a charge. The routines only pose; an event of the clip releases the projectile.
class ShootingBrain : public MeleeBrain {
public:
    engine::Template projectile;
    engine::Template Bigprojectile;
    engine::Template Handprojectile;
    /// Where shots appear. With `FlyMode` it is the child of that name.
    engine::ObjectRef ShootPos;
    int NoOfShootsBeforeBigShot = 0;

    int ShootCount = 0;
    // `Shoot` or `BigShoot`, `HandShoot` and `ChargeOff` are running.
    bool isShootAttack = false;
    bool ishandShot = false;
    bool Switch = false;

    using MeleeBrain::MeleeBrain;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

    virtual void ShootEvent() { fire(projectile); }
    void BigShootEvent() { fire(Bigprojectile); }
    void HandShootEvent() { fire(Handprojectile); }

protected:
    /// Sends a copy of the template from `ShootPos` along the street towards the fighter.
    void fire(engine::Template shot) const;
    /// No shot is under way and the fighter can be hurt.
    bool mayShoot() const;
    /// If it may, starts a small shot, or the big one when that is due.
    void shootInTurn();
    /// Start `HandShoot` and `ChargeOff` unless they are running.
    void throwHand();
    void endChargeSoon();

    engine::Routine Shoot();
    engine::Routine BigShoot();
    engine::Routine HandShoot();
    engine::Routine RodorvCombo();
    engine::Routine ChargeOff();

    /// The street's shooters stay put while they pose; bosses do not, and rest longer after throwing a hand.
    bool shotsHoldPose_ = false;
    float handShotRest_ = 3.5F;
    float smallShotRest_ = 3.5F;

private:
    engine::Routine shotPose(engine::Name pose, float length, float rest);
};

}  // namespace game
