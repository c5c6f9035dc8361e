#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// Every blow chips Pelktello, even while he cannot be hurt, and none knocks him down. Running out of health does not
/// end him: that takes one more blow.
class PelktelloHealthManager : public EnemyHealth {
public:
    /// What he leaves behind.
    engine::Template pickup;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;

    void BasicAttackDamage() override;
    void Death() override;

protected:
    engine::Routine Hit() override;

private:
    void takeLandedHit();
    engine::Routine FlyHit();
    engine::Routine Destroy();
};

/// A spot in the arena that notes for a moment that Pelktello has stepped on it.
class PelktelloPowerUp : public engine::Component {
public:
    bool CanPowerUp = false;

    void listFields(engine::Fields& fields) override { fields("CanPowerUp", CanPowerUp); }
    void onStart() override { CanPowerUp = false; }
    void onTriggerEnter(engine::Object& other) override;

private:
    engine::Routine notice();
};

}  // namespace game
