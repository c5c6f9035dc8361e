#include "game/bosses/final/landlord_brain.h"

#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

constexpr float shootingDistance = 13;
constexpr float stopShootingDistance = 16;
constexpr float handThrowDistance = 8;
constexpr int swings = 2;

}  // namespace

LandlordBrain::LandlordBrain(StateNumbering states, bool fixedPoses)
    : ShootingBrain({.states = states,
                     .walkPause = 0.4F,
                     .walkingEndsPause = true,
                     .swingPoses = swings,
                     .comboGap = 0.5F,
                     .fixedPoses = fixedPoses}) {}

void LandlordBrain::Muzzles::listFields(Fields& fields) {
    fields("projPoint1", projPoint[0])("projPoint2", projPoint[1])("projPoint3", projPoint[2]);
    fields("projPoint4", projPoint[3])("projPoint5", projPoint[4])("projPoint6", projPoint[5]);
}

void LandlordBrain::listFields(Fields& fields) {
    ShootingBrain::listFields(fields);
    fields("IsRodorv", IsRodorv);
}

void LandlordBrain::listCalls(Calls& calls) {
    ShootingBrain::listCalls(calls);
    calls("BigShoot", &LandlordBrain::BigShoot)("HandShoot", &LandlordBrain::HandShoot);
    calls("RodorvCombo", &LandlordBrain::RodorvCombo);
}

void LandlordBrain::onCollisionEnter(Object& other) {
    if (other.hasTag(tag::Enemy)) log("Has reached collision boxoffice");
}

int LandlordBrain::ringAfterWall() const { return FlyMode ? ring::middle : ring::near; }

void LandlordBrain::reviewArrival() {
    const EnemyMovement& legs = movement();
    if (legs.hasDecided && legs.movebackAdd >= legs.NoOfMoveBack) log("Has reached point of no return");
    ShootingBrain::reviewArrival();
}

void LandlordBrain::considerAttack() {
    if (!HasEnteredMove) return;
    if (FlyMode) movement().DescideNo = ring::near;
    if (FlyMode ? fighterIsWithin(shootingDistance) : isAtSlot()) onArrival();
}

bool LandlordBrain::fighterIsWithin(float reach) const {
    return _distFromPlayer >= movement().distFromPoint && _distFromPlayer <= reach;
}

void LandlordBrain::runStyle() {
    if (FlyMode && attackStyle >= style::normal && attackStyle <= style::combo) return shootInTurn();
    ShootingBrain::runStyle();
}

bool LandlordBrain::hasTurn() const { return ShootingBrain::hasTurn() && !health().Invulnarable; }

void LandlordBrain::endSwing() {
    ShootingBrain::endSwing();
    // Quirk: time that runs out after a knock-down blow, with no swing begun, leaves it standing until it is hit.
    if (AttackStyleAnim >= swings) isAnimOff = false;
}

void LandlordBrain::tryCombo() {
    if (!IsRodorv || attacks().blocking) return ShootingBrain::tryCombo();
    start(RodorvCombo());
}

void LandlordBrain::considerLeaving() {
    if (!IsRodorv && !FlyMode) return ShootingBrain::considerLeaving();
    if (isAwayFromSlot()) stopAttackSoon();
    if (IsRodorv) return considerHandThrow();
    if (attacks().AnimationPlaying || _distFromPlayer < stopShootingDistance) return;
    log("Has moved to player fly mode");
    myState = State::moveToPlayer;
}

void LandlordBrain::considerHandThrow() {
    if (!fighterIsWithin(handThrowDistance)) return;
    beginAttack();
    log("Has reached hand point");
    throwHand();
}

Routine LandlordBrain::volley(Template shot, const Muzzles& muzzles) {
    for (const ObjectRef& muzzle : muzzles.projPoint) {
        if (&muzzle != &muzzles.projPoint.front()) co_await seconds(0.5F);
        createAt(shot, muzzle);
    }
}

}  // namespace game
