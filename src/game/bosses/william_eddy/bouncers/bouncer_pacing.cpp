/*
 * Paces two bouncers by comparing their distances to fighter 1 on each frame. The pair is taken
 * from William's BouncerSummoner, and pace either sends one back when both are in the same attack
 * or hit state, or lets giveOrders direct the nearer and the farther one. Orders work by writing
 * to the bouncers' ring, state and flags. Timed routines hold further orders back with the
 * CanEnter and hasEnter flags and lift them when they end, so a new path must restore what it
 * sets.
 */
#include "game/bosses/william_eddy/bouncers/bouncer_pacing.h"

#include "game/enemies/brain/melee_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/flow/state/bouncer_summoner.h"

namespace game {

using namespace engine;

void EnemyManager::listFields(Fields& fields) {
    fields("Enemy1", Enemy1)("Enemy2", Enemy2)("hasEnterDistance", hasEnterDistance)("HasEnteredHit", HasEnteredHit);
}

void EnemyManager::listCalls(Calls& calls) {
    calls("StartInvulnerable", &EnemyManager::StartInvulnerable)("StartDecideNo", &EnemyManager::StartInvulnerable);
}

void EnemyManager::listNeeds(Needs& needs) { needs.tagged(tag::Boss); }

void EnemyManager::onStart() {
    Player1 = findByTag(tag::Player);
    WilliamDorv = findByTag(tag::Boss);
    CanEnterOtherState = true;
    CanEnterDistance = true;
}

void EnemyManager::onFrame() {
    const auto william = WilliamDorv.component<BouncerSummoner>();
    if (!william) return;
    // When both holders are empty, the last known pair is kept.
    if (william->BouncerHolder1 || william->BouncerHolder2) {
        Enemy1 = william->BouncerHolder1;
        Enemy2 = william->BouncerHolder2;
    }

    const auto first = Enemy1.component<MeleeBrain>();
    const auto second = Enemy2.component<MeleeBrain>();
    if (first && second) return Player1 ? pace(*first, *second) : log("Player dead");
    // A bouncer left alone gets his flag back, since a send-back or swap may have cleared it and
    // there is nobody to take turns with.
    if (const auto survivor = first ? first : second) survivor->enemyManager = true;
}

Ref<MeleeBrain> EnemyManager::brainIn(Seat seat) const { return (this->*seat).component<MeleeBrain>(); }

void EnemyManager::pace(const MeleeBrain& first, const MeleeBrain& second) {
    EnemyOneDist = distance(*Enemy1, *Player1);
    EnemyTwoDist = distance(*Enemy2, *Player1);
    if (first.myState == second.myState && (first.myState == State::attack || first.myState == State::Hit)) {
        // The farther one is sent back: at distances of 2 and 5 it is Enemy2. At equal distances
        // it is Enemy1. The flag stops a second send-back from starting until this one ends.
        if (!std::exchange(hasEnterDistance, true)) start(EnemyOneDist < EnemyTwoDist ? MoveEnemy2() : MoveEnemy1());
    } else if (CanEnterDistance && EnemyOneDist < EnemyTwoDist) {
        log("In Enemy 1");
        giveOrders(&EnemyManager::Enemy1, &EnemyManager::Enemy2);
    } else if (CanEnterDistance && EnemyOneDist > EnemyTwoDist) {
        log("In Enemy 2");
        giveOrders(&EnemyManager::Enemy2, &EnemyManager::Enemy1);
    }
}

void EnemyManager::giveOrders(Seat nearer, Seat farther) {
    const State state = brainIn(nearer)->myState;
    if (state == State::Hit) {
        // The swap clears CanEnterDistance, which keeps pace from reaching this point again on the
        // following frames.
        start(nearer == &EnemyManager::Enemy1 ? enemy1Hit() : enemy2hit());
        if (!std::exchange(HasEnteredHit, true)) start(EnterOtherState());
    } else if (CanEnterOtherState && state == State::attack) {
        brainIn(farther)->movement().DescideNo = ring::far;
    } else if (CanEnterOtherState) {
        brainIn(nearer)->movement().DescideNo = ring::near;
    }
}

void EnemyManager::release(Seat seat) const {
    // Looked up again because the seat may have emptied during the wait.
    const auto bouncer = brainIn(seat);
    if (!bouncer) return;
    bouncer->enemyManager = true;
    // One who was beaten meanwhile stays out of reach, or he could be beaten again as he lies there.
    if (!bouncer->health().isdead) bouncer->health().Invulnarable = false;
}

Routine EnemyManager::sendBack(Seat seat) {
    CanEnterDistance = false;
    MeleeBrain& bouncer = *brainIn(seat);
    bouncer.movement().DescideNo = ring::far;
    bouncer.enemyManager = false;
    // He can't be hurt while he backs off; release lifts this after the second is over.
    bouncer.health().Invulnarable = true;
    co_await seconds(1);

    release(seat);
    hasEnterDistance = false;
    CanEnterOtherState = true;
    CanEnterDistance = true;
}

Routine EnemyManager::swap(Seat hurt, Seat relief) {
    CanEnterDistance = false;
    MeleeBrain& coming = *brainIn(relief);
    coming.movement().DescideNo = ring::near;
    coming.enemyManager = true;
    MeleeBrain& going = *brainIn(hurt);
    going.movement().DescideNo = ring::far;
    going.movement().hasDecided = false;
    going.enemyManager = false;
    // Takes him out of his hit state, so that he walks off to the far ring and pace no longer
    // finds him hurt.
    going.myState = State::moveToPlayer;
    co_await seconds(3);

    release(hurt);
    CanEnterDistance = true;
}

// Ring orders pause for 1 second, and HasEnteredHit drops after 1.5, so a hit within that time
// doesn't start a second pause.
Routine EnemyManager::EnterOtherState() {
    CanEnterOtherState = false;
    co_await seconds(1);
    CanEnterOtherState = true;
    co_await seconds(0.5F);
    HasEnteredHit = false;
}

Routine EnemyManager::StartInvulnerable() {
    co_await seconds(2);
    if (const auto health = Enemy1.component<EnemyHealth>()) health->Invulnarable = false;
}

}  // namespace game
