#pragma once

#include "game/bosses/common/champion_health.h"

namespace game {

class CameraShaker;

/// The health of one of the Landlord's bodies. Every hit stops its brain for 0.4 s; beaten, the body is removed.
class LandlordHealth : public ChampionHealth {
public:
    int MaxHealth = 100;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;

protected:
    /// How one body differs from another.
    struct Form {
        bool logsHits = true;
        bool hitEndsFall = false;
        bool fallShowsHitWord = false;
        /// A hit leaves it invulnerable until its brain says otherwise, but blows on that armour still cost 1 health.
        bool armoured = false;
    };

    explicit LandlordHealth(Form form) : ChampionHealth({.logsHits = form.logsHits}), form_(form) {}

    engine::Routine Hit() override;
    engine::Routine KnockBack() override;
    engine::Routine Destroy() override;
    /// Runs after each loss of health to a blow that was accepted.
    virtual void onDamaged() {}
    /// From its death to its removal.
    virtual engine::Routine lieDead() { return lieAndFade(); }

private:
    void afterBlow(bool accepted);

    Form form_;
};

struct MegaMindHealthManager : LandlordHealth {
    MegaMindHealthManager() : LandlordHealth({.logsHits = false, .hitEndsFall = true}) {}
};

/// The flying half. No blow of the fighters reaches it.
class MegaMind2TopHealthManager : public LandlordHealth {
public:
    MegaMind2TopHealthManager() : LandlordHealth({.fallShowsHitWord = true}) {}

    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

protected:
    void onDamaged() override;

private:
    engine::Ref<CameraShaker> _shaker;
};

class MegaMind2BottomHealthManager : public LandlordHealth {
public:
    MegaMind2BottomHealthManager() : LandlordHealth({}) {}

    void Death() override { die(); }

protected:
    engine::Routine lieDead() override;
};

struct MegaMindAIPhase3HealthManager : LandlordHealth {
    MegaMindAIPhase3HealthManager() : LandlordHealth({.fallShowsHitWord = true, .armoured = true}) {}

    void onFrame() override;
};

}  // namespace game
