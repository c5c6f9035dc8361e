#include "game/bosses/william_eddy/attack.h"

#include "game/bosses/william_eddy/movement.h"
#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter.h"

namespace game {

using namespace engine;

namespace {

constexpr int eddysDamage = 40;

const char* spelled(bool value) { return value ? "True" : "False"; }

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
    : EnemyAttack(
          {.leaveDistance = 0, .aimsAtProbed = true, .knockDownClearsHitWords = false, .hasKnockPlayer = false}) {}

void LieutenantAttack::listCalls(Calls& calls) {
    EnemyAttack::listCalls(calls);
    calls("Beamplay", &LieutenantAttack::Beamplay);
}

void LieutenantAttack::onStart() {
    EnemyAttack::onStart();
    attack = true;
}

bool LieutenantAttack::inReach(Impact /*blow*/) const {
    const auto legs = sibling<LieutenantMovement>();
    return legs && brain()._distFromPlayer <= Range &&
           std::min(legs->distFromPoint1, legs->distFromPoint2) <= distanceToStartAttackingPlayer;
}

void LieutenantAttack::beforeHit(Impact /*blow*/, const Victim& victim) {
    if (!victim.isFighter1) return;
    Fighter::of(PlayeCombat)
        .animator.clear({pose::TakeDamage1, pose::TakeDamage2, pose::TakeDamage3, pose::Slash1, pose::Slash2,
                         pose::Slash3, pose::Running, pose::Walking, pose::Block, pose::Downed});
}

void LieutenantAttack::Beamplay() {
    beam.show();
    start(SwitchOffAnim());
}

Routine LieutenantAttack::SwitchOffAnim() {
    co_await seconds(brain().TimeToStopAttack);
    beam.hide();
}

Routine LieutenantAttack::AttackPlayer(int /*dmg*/, int /*kbDMG*/, Poses atkAnim, Poses /*kbAnim*/, float timeToAtk,
                                       float timeEndAnim, bool canCombo) {
    AnimationPlaying = true;
    probeForRoutine();
    logProbe();
    if (playerInvurlnable) {
        log("Cant Hit Player");
    } else if (hasPlayer && attack && !brain().isHit) {
        log("Has reached this attack area");
        co_await swing(std::move(atkAnim), timeToAtk, timeEndAnim, canCombo, false);
        co_return;
    }
    finishSoon();
}

void LieutenantAttack::logProbe() const {
    log("Does it have player", spelled(hasPlayer));
    log("Can yoou attack", spelled(attack));
    log("false Can is the player hit", spelled(brain().isHit));
    log("false Is the player Invulnarable", spelled(playerInvurlnable));
    log("What the name of the player", Playername);
}

void WilliamAIAttack::listNeeds(Needs& needs) {
    LieutenantAttack::listNeeds(needs);
    needs.tagged(tag::beamTag);
}

void WilliamAIAttack::onStart() {
    LieutenantAttack::onStart();
    beam = findByTag(tag::beamTag);
    beam.hide();
}

void BossEddyAIAttack::beforeHit(Impact blow, const Victim& victim) {
    LieutenantAttack::beforeHit(blow, victim);
    if (victim.isFighter1) breakOffJumpAndDash(Fighter::of(PlayeCombat));
    if (blow == Impact::Basic) victim.health.AttackDamage = eddysDamage;
}

}  // namespace game
