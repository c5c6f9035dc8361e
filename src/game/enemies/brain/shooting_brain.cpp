/*
 * Turns the decision to shoot into a timed pose and, separately, a projectile. A kind of brain
 * calls shootInTurn, throwHand or endChargeSoon, each of which raises a flag and starts a routine
 * that waits, poses and rests. The projectile leaves only when the clip calls one of the shoot
 * events by name, which ends in fire. The flags keep a second routine of the same sort from
 * starting while the first one runs.
 */
#include "game/enemies/brain/shooting_brain.h"

#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

constexpr float aimTime = 0.5F;

}  // namespace

void ShootingBrain::listFields(Fields& fields) {
    MeleeBrain::listFields(fields);
    fields("projectile", projectile)("Bigprojectile", Bigprojectile)("Handprojectile", Handprojectile);
    fields("ShootPos", ShootPos)("NoOfShootsBeforeBigShot", NoOfShootsBeforeBigShot);
}

void ShootingBrain::listCalls(Calls& calls) {
    MeleeBrain::listCalls(calls);
    calls("ShootEvent", &ShootingBrain::ShootEvent)("BigShootEvent", &ShootingBrain::BigShootEvent);
    calls("HandShootEvent", &ShootingBrain::HandShootEvent);
}

void ShootingBrain::onStart() {
    MeleeBrain::onStart();
    // Only a flying enemy looks its muzzle up here; for the others ShootPos stays as the data set
    // it.
    if (FlyMode) ShootPos = child(named::ShootPos);
    isShootAttack = false;
    ishandShot = false;
    Switch = false;
}

// The movement measures its own x less the fighter's, so a negative value means that the fighter
// stands to the right: -3 sends the shot right, 3 sends it left, and exactly 0 also goes left.
// Without a number for the distance nothing is launched.
void ShootingBrain::fire(Template shot) const {
    const float side = movement()._XDistFromPlayer;
    if (!std::isnan(side)) launch(shot, side < 0 ? Motion::Right : Motion::Left, ShootPos);
}

bool ShootingBrain::mayShoot() const {
    return !hasPose(pose::Slash1) && !hasPose(pose::Slash2) && !isShootAttack && !attacks().playerInvurlnable;
}

// With NoOfShootsBeforeBigShot at 2, the counts 0 and 1 give small shots, the third shot is big
// and sets the count back to 0. The flag goes up before the routine starts, so another call in the
// same frame is turned away by mayShoot.
void ShootingBrain::shootInTurn() {
    if (!mayShoot()) return;
    isShootAttack = true;
    const bool isBig = ShootCount >= NoOfShootsBeforeBigShot;
    ShootCount = isBig ? 0 : ShootCount + 1;
    start(isBig ? BigShoot() : Shoot());
}

void ShootingBrain::throwHand() {
    if (!std::exchange(ishandShot, true)) start(HandShoot());
}

void ShootingBrain::endChargeSoon() {
    if (!std::exchange(Switch, true)) start(ChargeOff());
}

Routine ShootingBrain::Shoot() { return shotPose(pose::Slash1, 0.5F, smallShotRest_); }

// From start to the next permitted shot this takes 0.5 + 0.8 + 3.5 = 4.8 s, as isShootAttack falls
// only after the rest.
Routine ShootingBrain::BigShoot() { return shotPose(pose::Slash2, 0.8F, 3.5F); }

// These routines can outlast the enemy. Their flags fall however they end, or it would come back unable to shoot.
Routine ShootingBrain::shotPose(Name pose, float length, float rest) {
    const Finally rested([this] { isShootAttack = false; });
    if (shotsHoldPose_) isAnimOff = false;
    co_await seconds(aimTime);
    co_await holdPose(pose, length);
    if (shotsHoldPose_) isAnimOff = true;
    co_await seconds(rest);
}

Routine ShootingBrain::HandShoot() {
    const Finally rested([this] { ishandShot = false; });
    co_await seconds(aimTime);
    co_await holdPose(pose::Slash4, 0.7F);
    co_await seconds(handShotRest_);
}

Routine ShootingBrain::RodorvCombo() {
    beginCombo();
    co_await holdPose(pose::Slash7, 1.8F);
    co_await seconds(0.2F);
    endCombo();
}

// Switch outlasts the pose by a second, so endChargeSoon has no effect for 1.5 s in all.
Routine ShootingBrain::ChargeOff() {
    co_await seconds(0.5F);
    clearPose(pose::Charge);
    co_await seconds(1);
    Switch = false;
}

}  // namespace game
