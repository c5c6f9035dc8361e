/*
 * Decides in each frame which Dirk may close in, and opens the way on once both are gone.
 * `onFrame` calls `pace` only while both brains and fighter 1 exist; `pace` measures the distances
 * and then either makes one Dirk retreat or lets `steer` direct the pair. Orders reach the Dirks
 * through `DescideNo`, `enemyManager` and `Invulnarable`. The routines run over several frames, so
 * the manager's flags keep `pace` from starting them again or countermanding them meanwhile.
 */
#include "game/bosses/kim_dirk/dirk_fight.h"

#include "game/bosses/kim_dirk/dirk_brain.h"

namespace game {

using namespace engine;

namespace {

constexpr float turnTime = 0.5F;

Ref<DirkAIStateManager> brainOf(ObjectRef dirk) { return dirk.component<DirkAIStateManager>(); }

// The brain must exist. `onFrame` makes sure of both before it calls `pace`.
bool isIn(ObjectRef dirk, State state) { return brainOf(dirk)->myState == state; }

// A Dirk who has been hidden from the start cannot reach his own parts yet, so they are looked up from outside.
void sendTo(ObjectRef dirk, int ring) {
    if (const auto movement = dirk.component<EnemyMovement>()) movement->DescideNo = ring;
}

void setGuard(ObjectRef dirk, bool isUp) {
    if (const auto health = dirk.component<EnemyHealth>()) health->Invulnarable = isUp;
}

void allowAttacks(ObjectRef dirk) {
    if (const auto brain = brainOf(dirk)) brain->enemyManager = true;
}

/// Sends a Dirk to the far ring without leave to attack, and after half a second lets him fight and be hit again.
Routine sitOut(ObjectRef dirk) {
    sendTo(dirk, ring::far);
    if (const auto movement = dirk.component<EnemyMovement>()) movement->hasDecided = false;
    brainOf(dirk)->myState = State::moveToPlayer;
    brainOf(dirk)->enemyManager = false;
    co_await seconds(turnTime);
    // He may have been removed during the wait, so from here on only helpers that check for the
    // component are used.
    allowAttacks(dirk);
    setGuard(dirk, false);
}

}  // namespace

void DirkManager::listFields(Fields& fields) {
    fields("Enemy1", Enemy1)("Enemy2", Enemy2)("EnemyOneDist", EnemyOneDist)("EnemyTwoDist", EnemyTwoDist);
}

void DirkManager::listNeeds(Needs& needs) { needs.filled(brainOf(Enemy1) && brainOf(Enemy2), "Enemy1 and Enemy2"); }

void DirkManager::onStart() {
    Player1 = findByTag(tag::Player);
    CanEnterOtherState = true;
    CanEnterDistance = true;
}

void DirkManager::onFrame() {
    if (!brainOf(Enemy1) || !brainOf(Enemy2)) {
        // A survivor may have been left without leave by a retreat or swap, and nobody remains to
        // take turns with him.
        allowAttacks(Enemy1);
        allowAttacks(Enemy2);
    } else if (!Player1) {
        log("Player dead");
    } else {
        pace();
    }
}

void DirkManager::pace() {
    EnemyOneDist = distance(*Enemy1, *Player1);
    EnemyTwoDist = distance(*Enemy2, *Player1);

    const auto bothIn = [this](State state) { return isIn(Enemy1, state) && isIn(Enemy2, state); };
    if (bothIn(State::attack) || bothIn(State::Hit)) {
        // The farther Dirk retreats: at 3 and 5 units that is `Enemy2`. On a tie it is `Enemy1`.
        // This test comes before the one of `CanEnterDistance`, so it needs its own latch.
        if (!std::exchange(hasEnterDistance, true)) start(EnemyOneDist < EnemyTwoDist ? MoveEnemy2() : MoveEnemy1());
        return;
    }
    if (!CanEnterDistance) return;
    // At equal distances neither branch runs, and both keep their last orders.
    if (EnemyOneDist < EnemyTwoDist) {
        log("In Enemy 1");
        steer(Enemy1, Enemy2);
    } else if (EnemyOneDist > EnemyTwoDist) {
        log("In Enemy 2");
        steer(Enemy2, Enemy1);
    }
}

void DirkManager::steer(ObjectRef nearer, ObjectRef farther) {
    if (isIn(nearer, State::Hit)) {
        // `swapRoles` closes `CanEnterDistance` for half a second, so the same hit does not start
        // a swap in each frame.
        start(swapRoles(nearer, farther));
        if (!std::exchange(HasEnteredHit, true)) start(EnterOtherState());
        return;
    }
    if (!CanEnterOtherState) return;
    if (isIn(nearer, State::attack)) {
        sendTo(farther, ring::far);
    } else if (!brainOf(nearer)->HasMovedToPlayer) {
        sendTo(nearer, ring::near);
    }
}

Routine DirkManager::standDown(ObjectRef dirk) {
    CanEnterDistance = false;
    setGuard(dirk, true);
    co_await sitOut(dirk);
    // Released only after `sitOut`, when he has his leave back and his guard is down.
    hasEnterDistance = false;
    CanEnterOtherState = true;
    CanEnterDistance = true;
}

Routine DirkManager::swapRoles(ObjectRef hit, ObjectRef other) {
    CanEnterDistance = false;
    sendTo(other, ring::near);
    allowAttacks(other);
    co_await sitOut(hit);
    CanEnterDistance = true;
}

Routine DirkManager::EnterOtherState() {
    CanEnterOtherState = false;
    co_await seconds(turnTime);
    CanEnterOtherState = true;
    co_await seconds(turnTime);
    // The latch outlasts the pause in `CanEnterOtherState` by half a second, so a hit soon after a
    // swap does not begin another pause.
    HasEnteredHit = false;
}

void DirkDeath::listFields(Fields& fields) {
    VictoryWatcher::listFields(fields);
    fields("Boss", Boss)("Boss2", Boss2);
}

void DirkDeath::onFrame() {
    if (Boss || Boss2) return;
    vic.show();
    if (!std::exchange(isWon_, true)) start(openGate());
}

Routine DirkDeath::openGate() {
    co_await seconds(2);
    GateTonext.show();
}

}  // namespace game
