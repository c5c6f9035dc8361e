/*
 * Gives William and Eddy a shared test of reach and a beam that is shown for a limited time.
 * LieutenantAttack holds the common part; WilliamAIAttack finds and hides the beam at the start,
 * and BossEddyAIAttack changes the victim's state just before a blow. The reach depends on the
 * brain for the fighter's distance and on the sibling movement for the two attack points.
 */
#include "game/bosses/william_eddy/attack.h"

#include "game/bosses/william_eddy/movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter.h"

namespace game {

using namespace engine;

namespace {

constexpr int eddysDamage = 40;

void breakOffJumpAndDash(const Fighter& fighter) {
    if (!fighter) return;
    fighter.animator.clear({pose::Dash});
    fighter.movement->isJump = false;
    fighter.movement->IsJumpKAttack = false;
    fighter.movement->IsJumpkickKAttack = false;
    fighter.combat->canDash = false;
    fighter.combat->isDashing = false;
    fighter.health->Invulnarable = false;
}

}  // namespace

LieutenantAttack::LieutenantAttack()
    : BullyAttack(
          {.leaveDistance = 0, .aimsAtProbed = true, .knockDownClearsHitWords = false, .hasKnockPlayer = false}) {}

void LieutenantAttack::listCalls(Calls& calls) {
    BullyAttack::listCalls(calls);
    calls("Beamplay", &LieutenantAttack::Beamplay);
}

bool LieutenantAttack::inReach(Impact /*blow*/) const {
    const auto legs = sibling<LieutenantMovement>();
    // The nearer of the two points decides: at distances of 0.5 and 4, it is 0.5 that is compared.
    // Without a LieutenantMovement no blow is in reach.
    return legs && brain()._distFromPlayer <= Range &&
           std::min(legs->distFromPoint1, legs->distFromPoint2) <= distanceToStartAttackingPlayer;
}

void LieutenantAttack::Beamplay() {
    beam.show();
    start(SwitchOffAnim());
}

Routine LieutenantAttack::SwitchOffAnim() {
    // The time comes from the brain, so changing TimeToStopAttack also changes how long the beam
    // shows.
    co_await seconds(brain().TimeToStopAttack);
    beam.hide();
}

void WilliamAIAttack::listNeeds(Needs& needs) {
    LieutenantAttack::listNeeds(needs);
    needs.tagged(tag::beamTag);
}

void WilliamAIAttack::onStart() {
    LieutenantAttack::onStart();
    beam = findByTag(tag::beamTag);
    // Hidden only after the search by tag, which needs the beam to be showing.
    beam.hide();
}

void BossEddyAIAttack::beforeHit(Impact blow, const Victim& victim) {
    LieutenantAttack::beforeHit(blow, victim);
    if (victim.isFighter1) breakOffJumpAndDash(Fighter::of(PlayeCombat));
    // Overwrites the damage stored with the victim, after the base class has had its turn, so 40
    // stands for this basic blow.
    if (blow == Impact::Basic) victim.health.AttackDamage = eddysDamage;
}

}  // namespace game
