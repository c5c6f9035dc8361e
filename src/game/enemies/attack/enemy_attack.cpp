/*
 * Finds the fighters and records what a probe learns about the one it meets. A cast around
 * "MyAttackPos" yields an object, `fighterBehind` turns it into the fighter it stands for, and
 * `noteFighter` stores his name and state for the attack code. The health references come by
 * another way: a delayed call looks them up by tag, so they are not yet filled when `onStart`
 * returns.
 */
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter_combat.h"
#include "game/fighters/fighter_health.h"
#include "game/fighters/fighter_movement.h"

namespace game {

using namespace engine;

namespace {

// `listCalls` registers the calls under these same constants that `callAfter` uses, so the names
// cannot drift apart.
constexpr Name findFighters = "getPlayerHealth";
constexpr Name finish = "animPLaying";

/// A slot of the near or the far ring stands for the fighter who carries it.
ObjectRef fighterBehind(ObjectRef found, Ring ring) {
    if (!found) return {};
    const Name name = found->name();
    // A slot counts only for its own ring: in a near search a far point yields nobody, while the
    // fighters themselves are accepted for both rings.
    if (ring == Ring::Near && (name == named::Point1 || name == named::Point2)) return found->parent();
    if (ring == Ring::Far && (name == named::FarPoint1 || name == named::FarPoint2)) return found->parent();
    return name == named::Fighter1 || name == named::Fighter2 ? found : ObjectRef();
}

}  // namespace

// Both distances start from the traits but are also listed as fields, so the data can replace
// them. The remaining traits are not listed.
EnemyAttack::EnemyAttack(const AttackTraits& traits)
    : Range(traits.range), distanceToSwitchFromAttackToMove(traits.leaveDistance), traits_(traits) {}

void EnemyAttack::listFields(Fields& fields) {
    fields("Range", Range)("distanceToStartAttackingPlayer", distanceToStartAttackingPlayer);
    fields("distanceToSwitchFromAttackToMove", distanceToSwitchFromAttackToMove);
    fields("timeBetweenAttacks", timeBetweenAttacks)("attacksBeforeKnockBack", attacksBeforeKnockBack);
    fields("attackAnimations", attackAnimations)("knockBackAnimations", knockBackAnimations);
    fields("targetlayer", targetlayer)("attack", attack)("_canCombo", _canCombo)("kbtime", kbtime);
    fields("timeIntoAnimationToDamage", timeIntoAnimationToDamage);
    fields("timeAfterDamageToStopAnimation", timeAfterDamageToStopAnimation);
    fields("damage", damage)("knockBackDamage", knockBackDamage)("hasPlayer", hasPlayer);
}

void EnemyAttack::listCalls(Calls& calls) {
    calls("AttactDamage", &EnemyAttack::AttactDamage)("KnockBack", &EnemyAttack::KnockBack);
    if (traits_.hasKnockPlayer) calls("KnockPlayer", &EnemyAttack::KnockPlayer);
    calls(findFighters, &EnemyAttack::getPlayerHealth)("getPlayer2Health", &EnemyAttack::getPlayer2Health);
    calls(finish, &EnemyAttack::animPLaying);
}

void EnemyAttack::listNeeds(Needs& needs) {
    EnemyPart::listNeeds(needs);
    needs.child(named::MyAttackPos);
}

void EnemyAttack::onAssembled() { attackPos = child(named::MyAttackPos); }

void EnemyAttack::onStart() { callAfter(findFighters, 1); }

void EnemyAttack::getPlayerHealth() {
    playerHealth = findByTag(tag::Player).component<FighterHealth>();
    getPlayer2Health();
}

void EnemyAttack::getPlayer2Health() {
    // A second fighter is optional; when none is found, `playerHealth2` keeps what it had.
    if (const ObjectRef fighter = findByTag(tag::Player2)) playerHealth2 = fighter.component<FighterHealth>();
}

void EnemyAttack::finishSoon() { callAfter(finish, 0); }

void EnemyAttack::clearAttackPoses() const {
    clearPoses(attackAnimations);
    clearPoses(knockBackAnimations);
}

void EnemyAttack::probe(float radius, float length) { readProbe(sweep(radius, length)); }

void EnemyAttack::readProbe(ObjectRef found, Ring ring) {
    noteFighter(fighterBehind(found, ring));
    if (!hasPlayer) return;
    // Without a `FighterCombat` on the fighter, `blocking` keeps the value of an earlier probe.
    if (const auto combat = PlayeCombat.component<FighterCombat>()) blocking = combat->isBlocking;
}

void EnemyAttack::probeForRoutine() { noteFighter(fighterBehind(sweep(1, 0.5F), Ring::Near)); }

// With a radius of 1.5 and a length of 0.5, the sweep reaches 2 units to the right of its start
// but 1.5 to the left.
ObjectRef EnemyAttack::sweep(float radius, float length) const {
    if (!attackPos) return {};
    // Quirk: the sweep goes towards +x whichever way the enemy faces, so it sees a little farther to the right.
    return world().physics().circleCast(attackPos->position(), radius, {1, 0}, length, targetlayer).object;
}

void EnemyAttack::noteFighter(ObjectRef fighter) {
    hasPlayer = static_cast<bool>(fighter);
    // The other fields go on describing the last fighter seen, so readers have to check
    // `hasPlayer` first.
    if (!hasPlayer) return;
    Playername = fighter->name();
    PlayeCombat = fighter;
    // Each flag is refreshed only if the fighter has the matching component; otherwise it still
    // holds what was read from an earlier one.
    if (const auto theirs = fighter.component<FighterHealth>()) playerInvurlnable = theirs->Invulnarable;
    if (const auto theirs = fighter.component<FighterMovement>()) isPlayerHit = theirs->isHit;
}

}  // namespace game
