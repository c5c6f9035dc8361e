// Dirk's run across the arena. The events of its clip do the damage.
#include "engine/core/world.h"
#include "game/bosses/kim_dirk/dirk_brain.h"

namespace game {

using namespace engine;

namespace {

/// A charge starts this near to a far slot, and ends this near to its point.
constexpr float nearEnough = 1;

}  // namespace

void DirkAIStateManager::considerCharge() {
    attacks().probe();
    const EnemyMovement& legs = movement();
    if (legs.DescideNo != ring::far || legs.distanceToFarRing() > nearEnough) return;
    ChargePos = random().integer(0, 2) + (legs._XDistFromPlayer >= 0 ? 0 : 2);
    myState = State::Charge;
}

void DirkAIStateManager::charge() {
    const ObjectRef goal = entry(ChargePoint, ChargePos);
    if (!goal) {
        myState = State::moveToPlayer;
        return;
    }
    attacks().probe();
    log("At this point dirk");
    clearPose(pose::Walking);

    distancefromCharge = distance(object(), *goal);
    // Quirk: the step is per frame, so the run is slower on a slow machine.
    if (frameTime() > 0) object().setPosition(moveTowards(object().position(), goal->position(), ChargeSpeed));

    const bool isRunning = distancefromCharge > nearEnough;
    setPose(pose::Charge, isRunning);
    if (isRunning) {
        AfterCharge = attacks().isPlayerHit;
        return;
    }
    showStanding();
    if (AfterCharge) {
        myState = State::moveToPlayer;
    } else if (!std::exchange(CanPause, true)) {
        start(ActivateDirk());
    }
}

Routine DirkAIStateManager::ActivateDirk() {
    co_await seconds(3);
    CanPause = false;
    myState = State::moveToPlayer;
}

void dirkfindpoints::listNeeds(Needs& needs) {
    needs.sibling<DirkAIStateManager>("DirkAIStateManager").tagged(tag::charge);
}

void dirkfindpoints::onStart() {
    DMAN = sibling<DirkAIStateManager>();
    if (DMAN) DMAN->ChargePoint = levelpoints;
}

void dirkfindpoints::onFrame() {
    if (DMAN) DMAN->ChargePoint = std::exchange(levelpoints, world().findAllByTag(tag::charge));
}

}  // namespace game
