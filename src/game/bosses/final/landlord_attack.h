#pragma once

#include "game/enemies/attack/enemy_attack.h"

namespace game {

/// The Landlord's blows on foot. They can be blocked, and hurt by amounts of his own whatever the difficulty.
class MegaMindAIAttack : public EnemyAttack {
public:
    MegaMindAIAttack();

    void listNeeds(engine::Needs& needs) override;

protected:
    void announce(Impact blow, const Victim& victim) const override;
    void beforeHit(Impact blow, const Victim& victim) override;
};

// Quirk: the blows of the three later bodies go through a block. Only a jump or distance saves a fighter.

/// The flying half, whose reach is fixed.
class MegaMind2TopAIAttack : public EnemyAttack {
public:
    MegaMind2TopAIAttack();

protected:
    bool inReach(Impact blow) const override;
};

/// The legs, whose blows land at any distance.
class MegaMind2BottomAIAttack : public EnemyAttack {
public:
    MegaMind2BottomAIAttack();

protected:
    bool inReach(Impact /*blow*/) const override { return true; }
};

/// The last form, whose `KnockBack` carries across most of the screen.
class MegaMindAIPhase3Attack : public EnemyAttack {
public:
    MegaMindAIPhase3Attack();

    void listNeeds(engine::Needs& needs) override;

protected:
    bool inReach(Impact blow) const override;
    engine::ObjectRef knockingThing(Impact blow) const override;
};

}  // namespace game
