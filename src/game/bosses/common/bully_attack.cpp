/*
 * Adjusts `EnemyAttack` at three points: the start arms the attack, a blow against fighter 1 first
 * clears his poses, and the attack routine probes for a target, logs what it found and swings only
 * if nothing forbids it.
 */
#include "game/bosses/common/bully_attack.h"

#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter.h"

namespace game {

using namespace engine;

namespace {

const char* spelled(bool value) { return value ? "True" : "False"; }

}  // namespace

void BullyAttack::onStart() {
    EnemyAttack::onStart();
    attack = true;
}

void BullyAttack::beforeHit(Impact /*blow*/, const Victim& victim) {
    if (!victim.isFighter1) return;
    Fighter::of(PlayeCombat)
        .animator.clear({pose::TakeDamage1, pose::TakeDamage2, pose::TakeDamage3, pose::Slash1, pose::Slash2,
                         pose::Slash3, pose::Running, pose::Walking, pose::Block, pose::Downed});
}

// The damage figures and `kbAnim` go unused; `swing` gets the attack poses, both times and
// `canCombo`.
Routine BullyAttack::AttackPlayer(int /*dmg*/, int /*kbDMG*/, Poses atkAnim, Poses /*kbAnim*/, float timeToAtk,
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
    // Reached only without a swing: the player is invulnerable or out of reach, `attack` is off,
    // or the brain is hit.
    finishSoon();
}

void BullyAttack::logProbe() const {
    log("Does it have player", spelled(hasPlayer));
    log("Can yoou attack", spelled(attack));
    log("false Can is the player hit", spelled(brain().isHit));
    log("false Is the player Invulnarable", spelled(playerInvurlnable));
    log("What the name of the player", Playername);
}

}  // namespace game
