#pragma once

#include "game/bosses/common/boss_bar.h"
#include "game/bosses/kim_dirk/dirk_parts.h"
#include "game/flow/state/victory.h"

namespace game {

/// Makes the two Dirks take turns: the one nearer to fighter 1 closes in while the other keeps to the far ring, and
/// they swap when the nearer one is hit. Without fighter 1 they do as they please.
class DirkManager : public engine::Component {
public:
    engine::ObjectRef Enemy1;
    engine::ObjectRef Enemy2;
    engine::ObjectRef Player1;
    float EnemyOneDist = 0;
    float EnemyTwoDist = 0;
    /// The nearer Dirk may be called in.
    bool CanEnterOtherState = true;
    /// Neither a retreat nor a swap is running.
    bool CanEnterDistance = true;
    /// A retreat is running.
    bool hasEnterDistance = false;
    /// `EnterOtherState` is running.
    bool HasEnteredHit = false;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    void pace();
    void steer(engine::ObjectRef nearer, engine::ObjectRef farther);

    engine::Routine MoveEnemy1() { return standDown(Enemy1); }
    engine::Routine MoveEnemy2() { return standDown(Enemy2); }
    /// Takes a Dirk out of a fight in which both are busy.
    engine::Routine standDown(engine::ObjectRef dirk);
    engine::Routine swapRoles(engine::ObjectRef hit, engine::ObjectRef other);
    engine::Routine EnterOtherState();
};

/// The bar of one Dirk.
struct DirkBar : BossBar<DirkaiHealthManager> {};

/// Ends the stage once both Dirks are gone. Its banner stays where the scene has put it.
class DirkDeath : public VictoryWatcher {
public:
    engine::ObjectRef Boss;
    engine::ObjectRef Boss2;

    void listFields(engine::Fields& fields) override;
    void onFrame() override;

private:
    engine::Routine openGate();

    bool isWon_ = false;
};

}  // namespace game
