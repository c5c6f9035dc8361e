/*
 * Decides how a street enemy rests, answers a hit, walks up and opens an attack, bending the steps
 * of `ShootingBrain` by the kind flags. The overrides either add to the inherited step or, as in
 * `reactToHit()` and `considerAttack()`, replace it. `DescideNo`, the ring to head for, links
 * them: a hit changes it, and steering and attacking read it.
 */
#include "game/enemies/street/street_brain.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// On an object without this brain all flags come back false, so callers need no null test.
StreetKind kindOf(const Component& part) {
    const auto brain = part.sibling<AIStateManager>();
    return brain ? static_cast<const StreetKind&>(*brain) : StreetKind{};
}

AIStateManager::AIStateManager() {
    shotsHoldPose_ = true;
    handShotRest_ = 1.3F;
}

void AIStateManager::listFields(Fields& fields) {
    ShootingBrain::listFields(fields);
    fields("isbouncer", isbouncer)("isRuveve", isRuveve)("GymDorv", GymDorv)("IsRodorv", IsRodorv);
    fields("isKim", isKim)("isDirk", isDirk)("KimSpawnpoint", KimSpawnpoint)("CanChange", CanChange);
}

void AIStateManager::listCalls(Calls& calls) {
    ShootingBrain::listCalls(calls);
    calls("SpawnPlay", &AIStateManager::SpawnPlay);
}

void AIStateManager::onStart() {
    ShootingBrain::onStart();
    if (!isDirk) return;
    hasPlayedWalk = true;
    CanCharge = false;
    HasEnteredCharge = false;
}

void AIStateManager::onCollisionEnter(Object& other) {
    if (other.hasTag(untagged)) turnBack(FlyMode ? ring::middle : ring::near);
    if (other.name() == named::RestingSpot) myState = State::moveTopoint;
    noteBump(other);
}

void AIStateManager::run(State state) { state == State::moveTopoint ? rest() : ShootingBrain::run(state); }

// The exchange lowers `CanChange` as the wait starts, so further passes start no second one until
// `Change()` ends and raises it again.
void AIStateManager::rest() {
    showStanding();
    if (std::exchange(CanChange, false)) start(Change());
}

Routine AIStateManager::Change() {
    const Finally rested([this] { CanChange = true; });
    co_await seconds(3);
    myState = State::Hit;
}

// The `isRuveve` form skips `StopCombo()` and both special answers. Poses and ring change even for
// an invulnerable enemy; only the wait is left out.
void AIStateManager::reactToHit() {
    if (!isRuveve) {
        if (GymDorv) return answerWithCharge();
        StopCombo();
        if (isbouncer) return answerAsBouncer();
    }
    clearPoses(attacks().attackAnimations);
    movement().DescideNo = ring::far;
    if (health().Invulnarable) return;
    restartWaitIfHit();
    if (waitOutHit()) clearPose(pose::Walking);
}

void AIStateManager::approach() {
    StopCombo();
    ShootingBrain::approach();
}

void AIStateManager::whileWalking() {
    // These two choose between walking and charging anew in every frame.
    if (GymDorv || isDirk) hasPlayedWalk = false;
    ShootingBrain::whileWalking();
}

// The limit is inclusive: at distance 6 a `GymDorv` enemy charges, at 6.1 it walks.
void AIStateManager::setOff() {
    ShootingBrain::setOff();
    if (isDirk) return steerCharge();
    if (!GymDorv) return;
    const bool isClose = _distFromPlayer <= 6;
    if (isClose) log("At this point");
    showCharge(isClose);
}

void AIStateManager::clearActionPoses() {
    ShootingBrain::clearActionPoses();
    clearPose(pose::Slash5);
    if (GymDorv || isDirk) clearPose(pose::Charge);
}

// A charger skips `closeInWhenDue()` because `steerCharge()` and `TimeToCharge()` choose its ring.
void AIStateManager::considerAttack() {
    if (!HasEnteredMove) return;
    if (!isDirk) closeInWhenDue();
    if (!enemyManager) return;
    if (FlyMode) return considerShooting();
    if (isAtSlot()) isDirk ? considerChargeAttack() : beginAttack();
}

}  // namespace game
