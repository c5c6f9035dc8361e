/*
 * Adapts common enemy movement to two bosses. Each frame the distances to the fighter's two near
 * slots are refreshed from an origin that each boss defines. William's slot claim and his step
 * both follow DescideNo, so the two methods must agree on its values, while Eddy keeps the common
 * ring choice except after a dash.
 */
#include "game/bosses/william_eddy/movement.h"

#include "game/bosses/common/ring_roamer.h"

namespace game {

using namespace engine;

void LieutenantMovement::onFrame() {
    EnemyMovement::onFrame();
    // Without a target the old distances stay; Eddy's origin reads the player and must not be
    // asked for.
    if (!player) return;
    distFromPoint1 = distanceTo(reachOrigin(), point1);
    distFromPoint2 = distanceTo(reachOrigin(), point2);
}

WilliamAiMovement::WilliamAiMovement()
    : LieutenantMovement({.nearOffset = false, .arrivalDecides = false, .nearLift = 0}) {}

void WilliamAiMovement::listFields(Fields& fields) {
    EnemyMovement::listFields(fields);
    fields("NoOfpatrolReached", NoOfpatrolReached);
}

void WilliamAiMovement::listCalls(Calls& calls) {
    EnemyMovement::listCalls(calls);
    calls("Patrol", &WilliamAiMovement::Patrol)("StopMovement", &WilliamAiMovement::StopMovement);
}

// Any value other than the two rings keeps or chooses a target but claims no slot, and
// MoveToPlayer() then takes no step.
void WilliamAiMovement::FindClosestUnoccupiedSlot() {
    keepOrChooseTarget();
    if (DescideNo == nearRing) claim(Ring::Near, Claim::TakeOver);
    if (DescideNo == farRing) claim(Ring::Far, Claim::OutrightEmptyOther);
}

void WilliamAiMovement::MoveToPlayer() {
    if (DescideNo == nearRing) EnemyMovement::MoveToPlayer();
    if (DescideNo == farRing) walkBesideHeldSlot(Ring::Far);
}

BossEddyAiMovement::BossEddyAiMovement() : LieutenantMovement(ringRoamer) {}

void BossEddyAiMovement::reconsiderRing() {
    if (DescideNo == ring::dash) {
        DescideNo = ring::near;  // Quirk: his dash is over after its first step.
    } else {
        EnemyMovement::reconsiderRing();
    }
}

}  // namespace game
