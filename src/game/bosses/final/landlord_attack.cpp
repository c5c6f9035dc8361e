/*
 * Sets how the blows of the four bodies differ in reach, cost and whether a block stops them. Each
 * constructor hands its traits to `EnemyAttack`, and the overrides answer for a single blow:
 * whether it reaches, what does the knocking, and which damage is written into the victim's health
 * beforehand.
 */
#include "game/bosses/final/landlord_attack.h"

#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter_health.h"
#include "game/names.h"

namespace game {

using namespace engine;

namespace {

constexpr int swingDamageToFighter1 = 15;
/// Quirk: the same swing costs fighter 2 twice as much.
constexpr int swingDamageToFighter2 = 30;
constexpr int knockDownDamage = 20;
constexpr float flyingReach = 3.5F;
constexpr float shockwaveReach = 9;

constexpr AttackTraits landlordTraits(bool blockable, bool hasKnockPlayer = true) {
    return {.range = 0,
            .leaveDistance = 0,
            .needsNearSlot = false,
            .aimsAtProbed = true,
            .basicIsBlockable = blockable,
            .knockDownIsBlockable = blockable,
            .hasKnockPlayer = hasKnockPlayer};
}

}  // namespace

MegaMindAIAttack::MegaMindAIAttack() : EnemyAttack(landlordTraits(true)) {}
// The second argument switches `hasKnockPlayer` off for this body alone.
MegaMind2TopAIAttack::MegaMind2TopAIAttack() : EnemyAttack(landlordTraits(false, false)) {}
MegaMind2BottomAIAttack::MegaMind2BottomAIAttack() : EnemyAttack(landlordTraits(false)) {}
MegaMindAIPhase3Attack::MegaMindAIPhase3Attack() : EnemyAttack(landlordTraits(false)) {}

void MegaMindAIAttack::listNeeds(Needs& needs) {
    EnemyAttack::listNeeds(needs);
    needs.that(Range > 0, "a Range above 0");
}

void MegaMindAIAttack::announce(Impact blow, const Victim& victim) const {
    // Just one case stays silent, a `KnockBack` on fighter 1.
    if (blow != Impact::KnockBack || !victim.isFighter1) EnemyAttack::announce(blow, victim);
}

// The fighter's health writes its own amounts back in the next frame.
void MegaMindAIAttack::beforeHit(Impact blow, const Victim& victim) {
    if (blow == Impact::Basic) {
        victim.health.AttackDamage = victim.isFighter1 ? swingDamageToFighter1 : swingDamageToFighter2;
        return;
    }
    // This is his own guard, not the victim's, and it drops only for a `KnockPlayer` on fighter 2.
    // Every blow but `Basic` then costs either fighter 20.
    if (blow == Impact::KnockPlayer && !victim.isFighter1) health().Invulnarable = false;
    victim.health.KnockBackAttackDamage = knockDownDamage;
}

bool MegaMind2TopAIAttack::inReach(Impact /*blow*/) const { return brain()._distFromPlayer <= flyingReach; }

void MegaMindAIPhase3Attack::listNeeds(Needs& needs) {
    EnemyAttack::listNeeds(needs);
    needs.that(Range > 0, "a Range above 0");
    // The brain of the last form takes its dash pose from entry 0 of `knockBackAnimations`.
    needs.that(attackAnimations.size() == 2 && knockBackAnimations.size() == 1,
               "two attackAnimations and one of knockBackAnimations");
}

bool MegaMindAIPhase3Attack::inReach(Impact blow) const {
    // At a distance of 7 with a `Range` of 2, a `KnockBack` reaches and any other blow falls
    // short. Both limits are inclusive.
    return brain()._distFromPlayer <= (blow == Impact::KnockBack ? shockwaveReach : Range);
}

// His quake fells a fighter by its wave along the roof, however far off he stands.
ObjectRef MegaMindAIPhase3Attack::knockingThing(Impact blow) const {
    return blow == Impact::KnockBack ? object().child(named::Wave) : ObjectRef();
}

}  // namespace game
