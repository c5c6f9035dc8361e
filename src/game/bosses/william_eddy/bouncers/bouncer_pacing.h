#pragma once

#include "engine/core/component.h"

namespace game {

class MeleeBrain;

/// Makes William's two bouncers take turns: the one nearer to fighter 1 closes in while the other keeps his distance,
/// and they swap when the nearer one is hurt.
class EnemyManager : public engine::Component {
public:
    engine::ObjectRef Enemy1;
    engine::ObjectRef Enemy2;
    /// Quirk: fighter 2 plays no part in the pacing.
    engine::ObjectRef Player1;
    engine::ObjectRef WilliamDorv;
    float EnemyOneDist = 0;
    float EnemyTwoDist = 0;

    /// It may give ring orders; it may decide anything but a send-back.
    bool CanEnterOtherState = false;
    bool CanEnterDistance = false;
    /// A send-back is running; so is the pause after a swap.
    bool hasEnterDistance = false;
    bool HasEnteredHit = false;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    /// `Enemy1` or `Enemy2`. Routines read it anew after each wait, as the bouncer may be gone or replaced.
    using Seat = engine::ObjectRef EnemyManager::*;

    engine::Ref<MeleeBrain> brainIn(Seat seat) const;
    void pace(const MeleeBrain& first, const MeleeBrain& second);
    void giveOrders(Seat nearer, Seat farther);
    void release(Seat seat) const;

    engine::Routine sendBack(Seat seat);
    engine::Routine swap(Seat hurt, Seat relief);
    engine::Routine MoveEnemy1() { return sendBack(&EnemyManager::Enemy1); }
    engine::Routine MoveEnemy2() { return sendBack(&EnemyManager::Enemy2); }
    engine::Routine enemy1Hit() { return swap(&EnemyManager::Enemy1, &EnemyManager::Enemy2); }
    engine::Routine enemy2hit() { return swap(&EnemyManager::Enemy2, &EnemyManager::Enemy1); }
    engine::Routine EnterOtherState();
    engine::Routine StartInvulnerable();
};

}  // namespace game
