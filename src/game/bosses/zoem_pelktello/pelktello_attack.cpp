/*
 * Runs a single attack of Pelktello's, from the probe for a fighter to the swing or its refusal.
 * The hooks around it treat Fighter 1 differently from other victims, both in what is announced
 * and in which poses are cleared.
 */
#include "game/bosses/zoem_pelktello/pelktello_attack.h"

#include "engine/animation/animator.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

std::string_view spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

PelktelloAIAttack::PelktelloAIAttack()
    : EnemyAttack({.range = 0,
                   .leaveDistance = 0,
                   .needsNearSlot = false,
                   .aimsAtProbed = true,
                   .comboSparesFighter1 = false,
                   .knockDownClearsHitWords = false}) {}

void PelktelloAIAttack::onStart() {
    EnemyAttack::onStart();
    attack = true;
}

// A basic blow is passed on for any victim, a heavier one only for Fighter 1.
void PelktelloAIAttack::announce(Impact blow, const Victim& victim) const {
    if (blow == Impact::Basic || victim.isFighter1) EnemyAttack::announce(blow, victim);
}

// `victim` only decides whether to clear; the animator itself is reached through `PlayeCombat`.
void PelktelloAIAttack::beforeHit(Impact /*blow*/, const Victim& victim) {
    if (!victim.isFighter1) return;
    AnimatorRef(PlayeCombat.component<Animator>())
        .clear({pose::TakeDamage1, pose::TakeDamage2, pose::TakeDamage3, pose::Slash1, pose::Slash2, pose::Slash3,
                pose::Running, pose::Walking, pose::Block, pose::Downed});
}

Routine PelktelloAIAttack::AttackPlayer(int /*dmg*/, int /*kbDMG*/, Poses atkAnim, Poses /*kbAnim*/, float timeToAtk,
                                        float timeEndAnim, bool canCombo) {
    // Set before the probe, because the brain's considerLeaving() does not walk off after a
    // distant player while this holds.
    AnimationPlaying = true;
    probeForRoutine();
    log("Does it have player", spelled(hasPlayer));
    log("Can yoou attack", spelled(attack));
    log("false Can is the player hit", spelled(brain().isHit));
    log("false Is the player Invulnarable", spelled(playerInvurlnable));
    log("What the name of the player", Playername);

    // Only the swing returns early. An invulnerable player, an empty probe or a brain that is hit
    // leads to finishSoon() instead.
    if (playerInvurlnable) {
        log("Cant Hit Player");
    } else if (hasPlayer && attack && !brain().isHit) {
        log("Has reached this attack area");
        co_await swing(std::move(atkAnim), timeToAtk, timeEndAnim, canCombo, false);
        co_return;
    }
    finishSoon();
}

}  // namespace game
