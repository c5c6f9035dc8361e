/*
 * Puts a flag in front of single steps of `ShootingBrain` and falls back on that class when the
 * flag is off. The last three methods are steps for derived brains to call.
 */
#include "game/bosses/common/versatile_brain.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr float shootingDistance = 13;
// The gap between 13 and 16 keeps a flyer steady: at 14 he is too far away to shoot, yet does not
// leave the attack.
constexpr float stopShootingDistance = 16;
constexpr float handThrowDistance = 8;

}  // namespace

void VersatileBrain::listFields(Fields& fields) {
    ShootingBrain::listFields(fields);
    fields("IsRodorv", IsRodorv);
}

void VersatileBrain::listCalls(Calls& calls) {
    ShootingBrain::listCalls(calls);
    calls("BigShoot", &VersatileBrain::BigShoot)("HandShoot", &VersatileBrain::HandShoot);
    calls("RodorvCombo", &VersatileBrain::RodorvCombo);
}

void VersatileBrain::runStyle() {
    if (FlyMode && attackStyle >= style::normal && attackStyle <= style::combo) return shootInTurn();
    ShootingBrain::runStyle();
}

void VersatileBrain::tryCombo() {
    // While the attacks are blocking, even the slammer leaves the decision to `ShootingBrain`.
    if (!IsRodorv || attacks().blocking) return ShootingBrain::tryCombo();
    start(RodorvCombo());
}

bool VersatileBrain::closeInToShoot() {
    movement().DescideNo = ring::near;
    return fighterIsWithin(shootingDistance);
}

bool VersatileBrain::considerLanding() {
    if (attacks().AnimationPlaying || _distFromPlayer < stopShootingDistance) return false;
    log("Has moved to player fly mode");
    myState = State::moveToPlayer;
    return true;
}

void VersatileBrain::considerHandThrow() {
    if (!fighterIsWithin(handThrowDistance)) return;
    _canAttack = true;
    log("Has reached hand point");
    throwHand();
}

}  // namespace game
