// Eddy's way through the rings, and his throw from the far one.
#include "game/bosses/william_eddy/eddy/eddy_brain.h"
#include "game/bosses/william_eddy/eddy/eddy_moves.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

// The least distance at which he throws; whileStanding also asks that he is bound for the far
// ring.
constexpr float throwingDistance = 6;
/// From this far away he makes for the far ring, whatever he had in mind.
constexpr float leftBehindDistance = 10;

}  // namespace

void BossEddyAIStateManager::whileStanding() {
    MeleeBrain::whileStanding();
    movement().FacePlayer();
    if (_distFromPlayer >= throwingDistance && movement().DescideNo == ring::far) considerThrow();
}

void BossEddyAIStateManager::whileWalking() {
    MeleeBrain::whileWalking();
    // Allows the approach again while he shows the walking pose, which is why throwAtFighter
    // clears that pose and repeats its ban after each wait.
    if (hasPose(pose::Walking)) canMoveToPlayer = true;
}

void BossEddyAIStateManager::setOff() {
    // HasPlayedBeam is false from the start of a throw until its pose ends, so he doesn't set off
    // in the middle of it.
    if (HasPlayedBeam) MeleeBrain::setOff();
}

void BossEddyAIStateManager::clearActionPoses() {
    MeleeBrain::clearActionPoses();
    clearPoses(eddy::moves);
}

void BossEddyAIStateManager::reviewArrival() {
    EnemyMovement& legs = movement();
    // Read before the base class reviews the arrival, so that its changes can't affect this test.
    if (legs.hasDecided && legs.movebackAdd >= legs.NoOfMoveBack) HasEnteredMove = true;
    MeleeBrain::reviewArrival();
    if (_distFromPlayer < leftBehindDistance) return;
    legs.hasDecided = false;
    // During a throw and the pause after it CanTrow is false, and his ring is left as it is.
    if (CanTrow) legs.DescideNo = ring::far;
}

void BossEddyAIStateManager::considerAttack() {
    if (!isAtSlot()) return;
    // The first attack after HasMovedToPlayer was cleared begins at once. Later ones wait until he
    // has made his moves back and HasEnteredMove is set.
    if (!HasMovedToPlayer) return beginAttack();
    if (!HasEnteredMove) return;
    isAnimOff = true;
    _canAttack = true;
}

void BossEddyAIStateManager::considerThrow() {
    log("Has reached beam point");
    movement().canMove = false;
    if (!isAnimOff) return;
    // Taking the flag here keeps the frames that follow from starting another throw;
    // throwAtFighter gives it back at its end.
    if (std::exchange(CanTrow, false)) {
        log("Face the plkayer Damit!");
        HasPlayedBeam = false;
        // A set flag holds back the throw to its own side. At an x distance of -4 CanTrowRight is
        // true and CanTrowLeft false, so of the two calls below only StartShootLeft starts a
        // routine.
        CanTrowRight = movement()._XDistFromPlayer < 0;
        CanTrowLeft = !CanTrowRight;
        StopWalkRoutine();
        StartShootLeft();
        StartShootRight();
    }
    // With the throw under way he is bound for the middle ring, and clearing HasMovedToPlayer lets
    // his next arrival at a slot attack directly.
    movement().DescideNo = ring::middle;
    HasMovedToPlayer = false;
}

// The projectile leaves after 0.7 seconds, the pose ends after 1, and he may walk and throw again
// after 3.
Routine BossEddyAIStateManager::throwAtFighter(bool toTheRight) {
    hasPlayedWalk = false;
    clearPose(pose::Walking);
    setPose(pose::Slash5);
    canMoveToPlayer = false;
    co_await seconds(0.7F);

    canMoveToPlayer = false;
    launch(projectile, toTheRight ? Motion::Right : Motion::Left, firepoint);
    co_await seconds(0.3F);

    canMoveToPlayer = false;
    clearPose(pose::Slash5);
    HasPlayedBeam = true;
    co_await seconds(2);

    movement().canMove = true;
    CanTrow = true;
    canMoveToPlayer = true;
}

void BossEddyAIStateManager::StartShootLeft() {
    if (!CanTrowLeft) ProjectileLeft = start(TargetshootLeft());
}

void BossEddyAIStateManager::StartShootRight() {
    if (!CanTrowRight) ProjectileRight = start(TargetshootRight());
}

void BossEddyAIStateManager::StopShootLeft() {
    log("Has Reached Point StopShoot Left");
    // The handle is emptied as it is stopped, so a later call doesn't act on a routine that is
    // already over.
    stop(std::exchange(ProjectileLeft, {}));
}

void BossEddyAIStateManager::StopShootRight() {
    log("Has Reached Point StopShoot Right");
    stop(std::exchange(ProjectileRight, {}));
}

}  // namespace game
